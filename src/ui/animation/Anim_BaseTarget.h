#pragma once
// A tween component with a target object. Shared by the standard kinds:
// - the start value is cached when the component starts (always, overwriting)
//   and at a reset when nothing was cached yet;
// - GetTweenParams gives the ease of the asset and a start callback that sets
//   the global tween time scale to the asset's Speed.

#include <functional>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "ui/animation/Anim_Base.h"

namespace ui {

// The shared ease and start settings of one parameter asset.
struct TweenParams {
    enum class EaseKind { None, Named, Curve } kind = EaseKind::None;
    engine::Ease ease = engine::Ease::Linear;
    engine::AnimationCurve curve;
    std::function<void()> onStart;

    // Applies the settings to a tween that has not started yet.
    void ApplyTo(engine::TweenHandle& tween) const;
};

class Anim_BaseTarget : public Anim_Base {
    VIALMIX_TYPE(Anim_BaseTarget, Anim_Base)
public:
    void ResetAnimation(const Param_Base* parameters) override;
    virtual TweenParams GetTweenParams(const Param_Base& parameters);
    // Caches the animated property's start value; the base only marks it cached.
    virtual void SetStartValue();
    // Sets the global tween time scale. A speed of 0 or less would freeze or
    // reverse every tween of the game, so it is refused with a warning.
    virtual void SetSpeed(float speed);
    // False, with the error "Component of type: <type> is not assigned on:
    // <object>", when `component` is missing.
    bool CheckComponent(const void* component, std::string_view typeName) const;

    engine::SceneObject* target() const { return target_.Get(); }
    void setTarget(engine::SceneObject* target) { target_ = target; }
    bool startValueSet() const { return startValueSet_; }

protected:
    Anim_BaseTarget() = default;
    void Start() override;
    // Steps 1-3 of every standard Play: the target (and `extra` when given)
    // present and the parameters of class P.
    template <class P>
    const P* Prepare(const Param_Base* parameters, const void* extra = nullptr,
                     std::string_view extraType = {}) const {
        if (!CheckComponent(target(), "Transform")) return nullptr;
        if (!extraType.empty() && !CheckComponent(extra, extraType)) return nullptr;
        return dynamic_cast<const P*>(parameters);
    }
    // What ResetAnimation does for a kind with a start value and parameter
    // class P: an Override asset of class P puts its own start value back, a
    // Current one leaves the property alone, anything else (CachedAtStart, a
    // missing asset or one of another class) restores the cached value.
    template <class P, class Override, class Restore>
    void ResetWith(const Param_Base* parameters, Override&& applyOverride, Restore&& restoreCached) {
        if (!startValueSet_) SetStartValue();
        if (auto* p = dynamic_cast<const P*>(parameters)) {
            if (p->StartValue == TweenStartPosition::Override) {
                applyOverride(*p);
                return;
            }
            if (p->StartValue == TweenStartPosition::Current) return;
        }
        restoreCached();
    }

    bool startValueSet_ = false;

private:
    engine::Handle<engine::SceneObject> target_;
};

}  // namespace ui
