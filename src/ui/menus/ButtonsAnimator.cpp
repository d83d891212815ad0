/*
 * Compares each button's wanted state with its isSelected flag on every screen change and animates
 * just those that differ. Each button owns one sequence, which is replaced when its state flips
 * again.
 */
#include "ui/menus/ButtonsAnimator.h"

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ButtonsAnimator);

namespace {
constexpr char kListenerTag = 0;
}

void ButtonsAnimator::OnEnable() {
    if (uiSystem)
        uiSystem->onStateChanged += framework::Listener<UIStateBase*, bool>::ForTarget(
            this, &kListenerTag, [this](UIStateBase* s, bool p) { OnStateChanged(s, p); });
}

void ButtonsAnimator::OnDisable() {
    // The listener's body is empty here, so removal depends on passing the same target and tag as
    // in OnEnable().
    if (uiSystem)
        uiSystem->onStateChanged -=
            framework::Listener<UIStateBase*, bool>::ForTarget(this, &kListenerTag, [](UIStateBase*, bool) {});
}

void ButtonsAnimator::OnStateChanged(UIStateBase* state, bool isPopup) {
    if (isPopup) return;
    // A screen that belongs to no button deselects the one that was selected, leaving the whole
    // bar plain.
    for (ButtonData& button : buttonsData) {
        const bool select = button.activeState == state;
        if (select != button.isSelected) Animate(button, select);
    }
}

// The flag and the font style change at once; the fade and the resize are joined to run side by
// side. Either is left out when its image or rectangle is missing.
void ButtonsAnimator::Animate(ButtonData& button, bool select) {
    button.isSelected = select;
    if (engine::Text* t = button.text.Get()) t->fontStyle = select ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    // The earlier sequence must go first, or two of them would write the same colour and size when
    // screens change faster than the animation.
    button.selectSequence.Kill();
    engine::Sequence sequence = engine::TweenManager::Main().CreateSequence();
    if (engine::Image* image = button.image.Get()) {
        engine::Handle<engine::Image> h(image);
        // The accessors hold a handle, not the pointer, so a step that comes after the image is
        // gone writes nothing.
        engine::TweenProperty<engine::Color> color{[h] { return h ? h->color : engine::Color{}; },
                                                   [h](engine::Color c) {
                                                       if (auto* i = h.Get()) i->color = c;
                                                   }};
        sequence.Join(engine::FadeTo(color, select ? 1.f : 0.f, fadeDuration, engine::TweenTarget(image)));
    }
    if (engine::RectTransform* rect = button.rectTransform.Get()) {
        engine::Handle<engine::RectTransform> h(rect);
        engine::TweenProperty<engine::Vec2> size{[h] { return h ? h->sizeDelta : engine::Vec2{}; },
                                                 [h](engine::Vec2 v) {
                                                     if (auto* r = h.Get()) r->sizeDelta = v;
                                                 }};
        sequence.Join(engine::SizeTo(size, select ? increaseDelta : normalDelta, scaleDuration,
                                     engine::TweenTarget(rect)));
    }
    button.selectSequence = sequence;
}

}  // namespace ui
