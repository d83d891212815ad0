/*
 * Builds a floating text at run time and hands its whole life to tweens. ShowMessage logs the
 * message, copies the template's look into a new child of the parent, then starts a drift and a
 * two-stage fade that ends by destroying the child. The asset keeps no record of a running
 * message, so calls do not disturb one another. The callbacks hold handles, not raw pointers,
 * because the copy may be gone when they run.
 */
#include "ui/menus/ScreenMessage.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/core/RectTransform.h"
#include "framework/runtime/Log.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ScreenMessage);

void ScreenMessage::Initialize(engine::SceneObject* parent, engine::Text* messageObject) {
    parent_ = parent;
    messageObject_ = messageObject;
}

ScreenMessage& ScreenMessage::ShowMessage(const std::string& message, std::optional<engine::Color> colour,
                                          std::optional<int> size) {
    framework::Log::Message(message);
    engine::SceneObject* parent = parent_.Get();
    const engine::Text* look = messageObject_.Get();
    if (!parent || !look) return *this;

    // The copy: the template's rectangle and text settings, placed at the start.
    engine::SceneObject* copy = parent->CreateChild(look->Owner()->Name());
    auto* rect = copy->AddComponent<engine::RectTransform>();
    if (const auto* from = look->GetComponent<engine::RectTransform>())
        rect->Set(from->anchorMin, from->anchorMax, from->pivot, from->AnchoredPosition(), from->sizeDelta);
    // Has to follow Set, which has just placed the copy at the template's own anchored position.
    rect->SetLocalPosition(startPosition);
    auto* text = copy->AddComponent<engine::Text>();
    text->font = look->font;
    text->fontByLanguage = look->fontByLanguage;
    text->fontStyle = look->fontStyle;
    text->alignment = look->alignment;
    text->horizontalOverflow = look->horizontalOverflow;
    text->verticalOverflow = look->verticalOverflow;
    text->text = message;
    text->fontSize = static_cast<float>(size.value_or(fontSize));
    text->color = colour.value_or(color);
    // Written after the colour, which carries an alpha of its own: kRed's 1 gives way to
    // startAlpha here.
    text->color.a = startAlpha;
    copy->SetActive(true);

    engine::Handle<engine::RectTransform> moved(rect);
    const engine::Vec3 from = rect->LocalPosition();
    // `direction` is not normalised, so its length scales the distance: (0, 1, 0) * 150 is a rise
    // of 150, and (0, 2, 0) would double it.
    const engine::Vec3 to = from + direction * movingSize;
    engine::MoveTo({[moved] { return moved ? moved->LocalPosition() : engine::Vec3{}; },
                    [moved](engine::Vec3 p) {
                        if (moved) moved->SetLocalPosition(p);
                    }},
                   to, movingTime, copy);
    engine::Handle<engine::Text> faded(text);
    engine::TweenProperty<engine::Color> alpha{[faded] { return faded ? faded->color : engine::Color{}; },
                                               [faded](engine::Color c) {
                                                   if (faded) faded->color = c;
                                               }};
    engine::Handle<engine::SceneObject> owner(copy);
    // With the defaults, last = 2 * 0.25 = 0.5, so the first fade takes 1.5 seconds to reach 0.8
    // and the second takes 0.5 to reach 0, ending together with the drift.
    const float last = movingTime * fadePercent;
    engine::FadeTo(alpha, endAlpha, movingTime - last, copy).OnComplete([alpha, last, owner] {
        if (!owner) return;
        engine::FadeTo(alpha, 0.f, last, owner.Get()).OnComplete([owner] {
            if (auto* o = owner.Get()) o->Destroy();
        });
    });
    return *this;
}

void ScreenMessage::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("movingSize", movingSize);
    v.Field("startAlpha", startAlpha);
    v.Field("endAlpha", endAlpha);
    v.Field("movingTime", movingTime);
    v.Field("fadePercent", fadePercent);
    v.Field("fontSize", fontSize);
}

}  // namespace ui
