#pragma once

#include <memory>
#include <utility>

namespace platform {

template <class T>
using Ptr = std::shared_ptr<T>;

template <class T>
using Weak = std::weak_ptr<T>;

// The base of everything that can own callbacks: models, display objects, futures. Made with `make`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The second half of construction. Whatever subscribes, calls a virtual or hands out `this` goes here.
    virtual void init() {}
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).init();
    return object;
}

// A strong reference to an object that `make` has made, typically `shared(this)`.
template <class T>
Ptr<T> shared(T* object) {
    return Ptr<T>(object->shared_from_this(), object);
}

}  // namespace platform
