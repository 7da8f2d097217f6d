#include "kivsdk/server/Envelope.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkConstants.h"
#include "kivsdk/services/models/KivApp.h"

namespace kivsdk::envelope {

Json wrap(Json data, const std::string& authToken, const std::string& clientVersion) {
    // An object that grows, even by `reserve`, copies all that it holds, which may be a whole saved game, because its
    // keys cannot be moved. So the members move one by one into an object that is large enough from the start.
    Json wrapped = Json::object();
    auto& members = wrapped.get_ref<Json::object_t&>();
    members.reserve((data.is_object() ? data.size() : 0) + 3);
    if (data.is_object()) {
        for (auto& [key, value] : data.get_ref<Json::object_t&>()) members.emplace_back(key, std::move(value));
    }
    if (!authToken.empty()) wrapped["authToken"] = authToken;
    wrapped["clientVersion"] = clientVersion.empty() ? Json() : Json(clientVersion);
    wrapped["apiVersion"] = KivSdkConstants::API_VERSION;
    return wrapped;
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
