#include "platform/core/Callback.h"

#include <stdexcept>

namespace platform {

Owner::Owner(const Object* owner) : address(owner) {
    if (!owner) throw std::logic_error("A callback's owner must not be null.");
    object = owner->weak_from_this();
    const Weak<const Object> never;
    if (!object.owner_before(never) && !never.owner_before(object)) {
        throw std::logic_error("A callback's owner must come from make(), and subscribe in init().");
    }
}

Ptr<const Object> Owner::lock() const {
    return object.lock();
}

bool Owner::operator==(const Owner& other) const {
    // Control blocks, not addresses: a new object may lie where a dead one did.
    return !object.owner_before(other.object) && !other.object.owner_before(object);
}

std::string functionIdentity(const std::type_info& type, const void* bytes, size_t size) {
    // The address of the name tells apart two local types that are spelt alike.
    const char* name = type.name();
    return std::string(reinterpret_cast<const char*>(&name), sizeof name).append(static_cast<const char*>(bytes), size);
}

CallbackBase::CallbackBase(Owner owner, std::string identity, Invoker invoker)
    : target(std::make_shared<Target>(std::move(owner), std::move(identity), std::move(invoker))) {}

bool CallbackBase::sameAs(const CallbackBase& other) const {
    if (target == other.target) return true;
    return target && other.target && !target->identity.empty() && target->identity == other.target->identity &&
           target->owner == other.target->owner;
}

bool CallbackBase::ownedBy(const Owner& owner) const {
    return target && target->owner == owner;
}

void CallbackBase::invoke(const void* const* args) const {
    if (!*this) return;
    // The function may reassign this callback, or drop the last reference to its owner.
    const auto running = target;
    const auto owner = running->owner.lock();
    running->invoker(args);
}

}  // namespace platform
