#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Object.h"

namespace platform {

// Stands in for the owner where a capturing lambda belongs to static code and so never lapses.
inline constexpr struct Unowned {
} unowned;

// The object on whose behalf a callback runs, held weakly.
class Owner {
public:
    Owner(Unowned) {}
    Owner(const Object* object);  // Throws when called from the object's constructor: use `init`.
    template <class T>
    Owner(const Ptr<T>& object) : Owner(static_cast<const Object*>(object.get())) {}

    bool alive() const { return !address || !object.expired(); }
    // Keeps the owner alive for as long as the answer is held.
    Ptr<const Object> lock() const;
    bool operator==(const Owner& other) const;

private:
    const Object* address = nullptr;
    Weak<const Object> object;
};

// A function that captures nothing, and so needs no owner.
template <class F>
concept PlainFunction = std::is_function_v<std::remove_pointer_t<std::decay_t<F>>> ||
    (std::is_empty_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, Unowned>);

// Calls `function` with the arguments, or with none if it declares no parameter.
template <class F, class... Args>
decltype(auto) callWithArity(F& function, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
        return function(std::forward<Args>(args)...);
    } else {
        return function();
    }
}

// Turns a member function of `owner` into a free-standing one; any other function is returned as it is.
template <class O, class F>
auto bindToOwner([[maybe_unused]] const O& owner, F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        using Pointer = decltype(&*owner);
        return [self = &*owner, function]<class... Args>(Args&&... args) -> std::invoke_result_t<F, Pointer, Args...> {
            return (self->*function)(std::forward<Args>(args)...);
        };
    } else {
        return function;
    }
}

// What tells one function from another: its type and its captured values. Empty, and equal to nothing, for a
// lambda that captures more than pointers and numbers.
std::string functionIdentity(const std::type_info& type, const void* bytes, size_t size);

template <class F>
std::string functionIdentity([[maybe_unused]] const F& function) {
    if constexpr (std::is_trivially_copyable_v<F>) {
        return functionIdentity(typeid(F), &function, std::is_empty_v<F> ? 0 : sizeof(F));
    } else {
        return {};
    }
}

// The part of a callback that does not depend on its arguments.
class CallbackBase {
public:
    // False when empty or when the owner has died.
    explicit operator bool() const { return target && target->owner.alive(); }
    bool sameAs(const CallbackBase& other) const;
    bool ownedBy(const Owner& owner) const;

protected:
    using Invoker = std::function<void(const void* const* args)>;

    CallbackBase() = default;
    CallbackBase(Owner owner, std::string identity, Invoker invoker);
    void invoke(const void* const* args) const;

private:
    friend class SignalBase;
    struct Target {
        Owner owner;
        std::string identity;
        Invoker invoker;
    };
    Ptr<const Target> target;
};

// A stored function and its owner. The owner is kept alive during a call, and the callback lapses when it dies;
// calling an empty or lapsed callback does nothing. The function may omit its parameters.
//
//     Callback<int> a{this, &Counter::show};
//     Callback<int> b{this, [this] { refresh(); }};
//     Callback<int> c{plainFunction};
//     Callback<int> d{unowned, [id](int value) { ... }};
template <class... Args>
class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <PlainFunction F>
    Callback(F function) : Callback(unowned, function) {}

    template <class O, class F>
    requires std::is_constructible_v<Owner, const O&> Callback(const O& owner, F function)
        : CallbackBase(Owner(owner), functionIdentity(function),
                       unpacking(bindToOwner(owner, function), std::index_sequence_for<Args...>())) {}

    void operator()(const Args&... args) const {
        const void* const packed[] = {std::addressof(args)..., nullptr};
        invoke(packed);
    }

private:
    template <class F, size_t... index>
    static Invoker unpacking(F function, std::index_sequence<index...>) {
        return [function = std::move(function)]([[maybe_unused]] const void* const* args) mutable {
            callWithArity(function,
                          *static_cast<std::remove_reference_t<const Args&>*>(const_cast<void*>(args[index]))...);
        };
    }
};

}  // namespace platform
