/*
 * Carries a non-owning pointer to a collider type that is only forward-declared here; listeners
 * that use its members must include its definition.
 */
#pragma once
// A 2D collider was hit.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class ColliderHitEvent : public GenericEvent<engine::Collider2D*> {
    using Base = GenericEvent<engine::Collider2D*>;
    VIALMIX_TYPE(ColliderHitEvent, Base)
public:
    explicit ColliderHitEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework
