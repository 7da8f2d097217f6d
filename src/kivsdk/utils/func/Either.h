#pragma once

#include "kivsdk/utils/func/Error.h"

namespace kivsdk {

// The value of a success that carries none: `Either<>`, `Future<>`.
struct Nothing {};

// The part of an `Either` that does not depend on the type of its value.
class EitherBase {
public:
    bool isRight() const { return right; }
    bool isLeft() const { return !right; }
    // The error of a failure; an error without value on a success.
    const Error& getLeft() const { return error; }

protected:
    explicit EitherBase(Ptr<const void> value) : right(true), value(std::move(value)) {}
    explicit EitherBase(Error error) : right(false), error(std::move(error)) {}

    bool right;
    Ptr<const void> value;
    Error error;
};

// A success (Right) with its value, or a failure (Left) with its error. Copies share the value.
template <class T = Nothing>
class Either : public EitherBase {
public:
    using Value = T;

    static Either Right(T value = {}) { return Either(Ptr<const void>(std::make_shared<T>(std::move(value)))); }
    static Either Left(Error error = {}) { return Either(std::move(error)); }

    // The value of a success; an empty T on a failure.
    const T& getRight() const {
        static const T empty{};
        return right && !std::is_same_v<T, Nothing> ? *static_cast<const T*>(value.get()) : empty;
    }

    // Any result can be seen as one without a value.
    template <class U>
    requires std::is_same_v<T, Nothing> Either(const Either<U>& other) : EitherBase(other) {}

private:
    template <class>
    friend class Future;

    explicit Either(Ptr<const void> value) : EitherBase(std::move(value)) {}
    explicit Either(Error error) : EitherBase(std::move(error)) {}
    explicit Either(const EitherBase& untyped) : EitherBase(untyped) {}
};

}  // namespace kivsdk
