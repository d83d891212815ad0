#pragma once
// A shared variable asset holding one bottle controller of the running level
// (the lifted bottle). It is a persistent variable only in form: its text is
// always empty and reads back as no bottle, so a save never carries a live
// object. Setting it queues the change callbacks to the dispatcher like
// every persistent variable (listeners run at the next drain, never inside
// the setter). It reads null once the controller is destroyed.

#include "engine/core/Object.h"
#include "framework/variables/CustomSerializer.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/bottle/BottleController.h"

namespace gameplay {

class BottleControllerVariable
    : public framework::ReactiveVariable_CustomSerialized<BottleController*,
                                                          framework::CustomSerializer<BottleController*>> {
    using Base = framework::ReactiveVariable_CustomSerialized<BottleController*,
                                                              framework::CustomSerializer<BottleController*>>;
    VIALMIX_TYPE(BottleControllerVariable, Base)
public:
    BottleControllerVariable() = default;

    BottleController* Value() const override;
    void SetValue(BottleController* value) override;

private:
    engine::Handle<engine::Object> alive_;
};

}  // namespace gameplay
