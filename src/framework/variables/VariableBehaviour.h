#pragma once
// Base of the scene components that react to a variable. While enabled, its
// Behave() follows the variable's change callbacks; enabling also calls it
// once at once. T is a variable kind with Subscribe / Unsubscribe and a
// Value() of type U. The base Behave() does nothing.

#include "engine/core/Component.h"
#include "framework/events/Listener.h"

namespace framework {

template <class T, class U>
class VariableBehaviour : public engine::Component {
    VIALMIX_TYPE(VariableBehaviour, engine::Component)
public:
    // Scene data.
    T* variable = nullptr;

    virtual void Behave() {}

protected:
    void OnEnable() override {
        if (!variable) return;
        variable->Subscribe(Listener<>::Bind(this, &VariableBehaviour::Behave));
        Behave();
    }
    void OnDisable() override {
        if (variable) variable->Unsubscribe(Listener<>::Bind(this, &VariableBehaviour::Behave));
    }
    U CurrentValue() const { return variable->Value(); }
};

}  // namespace framework
