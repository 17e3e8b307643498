/*
 * Decides when two handlers count as the same, and ties a handler to its owner.
 */
#include "engine/core/handler.hpp"

namespace engine {

bool HandlerBase::operator==(const HandlerBase& other) const {
    if (ownerId_ != other.ownerId_ || method_ != other.method_) return false;
    return method_ != MethodId{} || function_ == other.function_;
}

// Null also for an owner that no shared_ptr holds. Check that the owner lives first: `owner_` is
// dereferenced.
std::shared_ptr<Object> HandlerBase::PinOwner() const { return owner_ ? owner_->weak_from_this().lock() : nullptr; }

void HandlerBase::SetOwner(Object& owner) {
    owner_ = &owner;
    ownerId_ = owner.Identity();
}

}  // namespace engine
