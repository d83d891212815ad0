#pragma once
// Reactions to a truth variable: each runs Behave() once when enabled and on
// every change of the variable while enabled.
// - BoolVariable_ImageEnabler: fades the image to alpha 1 while the value
//   differs from `invert`, else to 0, over 0.25 s.
// - BoolVariable_ImageSwapper: shows `active` while true, `inactive` while false.
// - BoolVariable_ObjectToggler: the object is active while the value differs
//   from `invert`.

#include <string>

#include "engine/gui/Image.h"
#include "engine/animation/TweenHandle.h"
#include "framework/variables/BoolVariable.h"

namespace ui {

class BoolVariableBehaviour : public engine::Component {
    VIALMIX_TYPE(BoolVariableBehaviour, engine::Component)
public:
    framework::BoolVariable* variable = nullptr;
    virtual void Behave() = 0;

protected:
    BoolVariableBehaviour() = default;
    void OnEnable() override;
    void OnDisable() override;
    bool Value() const { return variable && variable->Value(); }
};

class BoolVariable_ImageEnabler : public BoolVariableBehaviour {
    VIALMIX_TYPE(BoolVariable_ImageEnabler, BoolVariableBehaviour)
public:
    static constexpr float kFadeDuration = 0.25f;
    bool invert = false;
    engine::Image* targetImage = nullptr;
    void Behave() override;

private:
    engine::TweenHandle fade_;
};

class BoolVariable_ImageSwapper : public BoolVariableBehaviour {
    VIALMIX_TYPE(BoolVariable_ImageSwapper, BoolVariableBehaviour)
public:
    engine::Image* targetImage = nullptr;
    std::string active;
    std::string inactive;
    void Behave() override;
};

class BoolVariable_ObjectToggler : public BoolVariableBehaviour {
    VIALMIX_TYPE(BoolVariable_ObjectToggler, BoolVariableBehaviour)
public:
    bool invert = false;
    engine::Handle<engine::SceneObject> object;
    void Behave() override;
};

}  // namespace ui
