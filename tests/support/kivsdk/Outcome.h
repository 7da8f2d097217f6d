#pragma once

#include "kivsdk/utils/func/Future.h"

namespace test {

// Watches a future, so that a test can ask how it ended.
template <class T>
class Outcome {
public:
    explicit Outcome(const kivsdk::Future<T>& future) {
        future.onResult(platform::unowned, [result = result](const kivsdk::Either<T>& either) { *result = either; });
    }

    bool pending() const { return !*result; }
    bool succeeded() const { return *result && (*result)->isRight(); }
    bool failed() const { return *result && (*result)->isLeft(); }

    // These two throw, and so fail the test, while the future is pending.
    T value() const { return result->value().getRight(); }
    kivsdk::Error error() const { return result->value().getLeft(); }
    // The failure's code; else "(pending)" or "(succeeded)".
    std::string code() const { return pending() ? "(pending)" : succeeded() ? "(succeeded)" : error().text(); }

private:
    platform::Ptr<std::optional<kivsdk::Either<T>>> result = std::make_shared<std::optional<kivsdk::Either<T>>>();
};

}  // namespace test
