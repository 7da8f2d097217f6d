#include "kivsdk/server/Envelope.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkConstants.h"
#include "kivsdk/services/models/KivApp.h"

namespace kivsdk::envelope {

Json wrap(Json data, const std::string& authToken, const std::string& clientVersion) {
    if (!data.is_object()) data = Json::object();
    // An object that grows copies all that it holds, which may be a whole saved game.
    data.get_ref<Json::object_t&>().reserve(data.size() + 3);
    if (!authToken.empty()) data["authToken"] = authToken;
    data["clientVersion"] = clientVersion.empty() ? Json() : Json(clientVersion);
    data["apiVersion"] = KivSdkConstants::API_VERSION;
    return data;
}

std::string tokenFor(const Ptr<KivApp>& app) {
    return app == Kiv::app() ? Kiv::authToken() : app->authToken();
}

Either<Json> parse(const std::string& answer) {
    auto parsed = parseJson(answer);
    if (!parsed) return Either<Json>::Left(ServerError(Json{{"message", "The answer is not JSON"}}));
    return Either<Json>::Right(std::move(*parsed));
}

Either<Json> open(const std::string& answer) {
    const auto parsed = parse(answer);
    return truthy(member(parsed.getRight(), "error")) ? Either<Json>::Left(ServerError(parsed.getRight())) : parsed;
}

EitherBase asRequestResult(const EitherBase& result) {
    const Error& error = result.getLeft();
    if (result.isRight() || error.serverError()) return result;
    return Either<>::Left(ServerError(error.hasValue() ? Json(error.text()) : Json()));
}

}  // namespace kivsdk::envelope
