/*
 * Builds a full-screen ad placeholder out of scene objects and runs its countdown and close
 * button. Open creates the canvas and makes it the one Current returns. With a reward the button
 * starts hidden and waits for RewardGranted, since a countdown at zero grants nothing by itself. A
 * tap goes through Close, which hands on the stored callback, while Dismiss removes the object
 * without calling it.
 */
#include "platform/AdPlaceholder.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

namespace platform {

VIALMIX_REGISTER_TYPE(AdPlaceholder);

namespace {

// Near-black slab and light grey type: the look of an ad network's frame,
// far above the 4.5:1 contrast the game's texts keep.
constexpr engine::Color kBackdrop{0.07f, 0.07f, 0.09f, 0.97f};
constexpr engine::Color kInk{0.92f, 0.92f, 0.94f, 1.f};
constexpr engine::Color kButton{0.85f, 0.85f, 0.88f, 1.f};
constexpr engine::Color kButtonInk{0.07f, 0.07f, 0.09f, 1.f};

// Both anchors get the same point, so the node is pinned there and `size` is its full size, not an
// addition to a stretched one.
engine::RectTransform* Node(engine::SceneObject* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                            engine::Vec2 size) {
    engine::SceneObject* object = parent->CreateChild(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

// The box is fixed at 1000 by 120, but overflow is on in both directions, so a long unit id is
// neither wrapped nor cut.
engine::Text* Label(engine::SceneObject* parent, const char* name, engine::Vec2 position, const std::string& text,
                    float size, engine::Color color) {
    auto* t = Node(parent, name, {0.5f, 0.5f}, position, {1000.f, 120.f})->Owner()->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->horizontalOverflow = engine::HorizontalWrap::Overflow;
    t->verticalOverflow = engine::VerticalOverflow::Overflow;
    return t;
}

// A handle and not a pointer, so Current gives null once the object is gone.
engine::Handle<AdPlaceholder>& Shown() {
    static engine::Handle<AdPlaceholder> shown;
    return shown;
}

// Rounds up, so 4.2 seconds reads as 5 and 0 appears only when no time is left.
std::string CountdownText(double remaining) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0)))) + " s";
}

}  // namespace

AdPlaceholder* AdPlaceholder::Open(const std::string& format, const std::string& unitId, double rewardAfter,
                                   std::function<void()> onClose) {
    engine::SceneObject* root = engine::Engine::Current().Scenes().CreateObject(kObjectName);
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->Set({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    root->AddComponent<engine::GraphicRaycaster>();
    auto* self = root->AddComponent<AdPlaceholder>();
    self->unitId = unitId;
    self->onClose_ = std::move(onClose);
    Shown() = engine::Handle<AdPlaceholder>(self);

    engine::SceneObject* backdrop = root->CreateChild("Backdrop");
    backdrop->AddComponent<engine::RectTransform>()->Set({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f},
                                                         {0.f, 0.f});
    backdrop->AddComponent<engine::Image>()->color = kBackdrop;
    // "Ad · <format> · <unit id>" ("·" in UTF-8), the unit id on a line of
    // its own so a long one stays on screen.
    Label(root, "Label", {0.f, 170.f}, "Ad \xC2\xB7 " + format + " \xC2\xB7", 64.f, kInk);
    Label(root, "UnitId", {0.f, 90.f}, unitId, 40.f, kInk);
    // Zero counts as a reward too. A negative value leaves `remaining_` at -1, which keeps Update
    // idle.
    if (rewardAfter >= 0.0) {
        self->remaining_ = rewardAfter;
        self->countdown_ = engine::Handle<engine::Text>(Label(root, "Countdown", {0.f, -40.f},
                                                              CountdownText(rewardAfter), 64.f, kInk));
    }
    // Pinned to the top right corner: 150 wide with its centre 110 in and 170 down, it spans 35 to
    // 185 from the side and 95 to 245 from the top.
    auto* closeRect = Node(root, kCloseButton, {1.f, 1.f}, {-110.f, -170.f}, {150.f, 150.f});
    auto* disc = closeRect->Owner()->AddComponent<engine::Image>();
    disc->color = kButton;
    // The glyph must not catch the tap, which is meant for the disc behind it.
    Label(closeRect->Owner(), "Glyph", {0.f, 0.f}, "X", 72.f, kButtonInk)->raycastTarget = false;
    auto* button = closeRect->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = disc;
    // The listener holds a handle, so a click arriving after removal finds null and does nothing.
    const engine::Handle<AdPlaceholder> handle(self);
    button->onClick.AddPersistentListener([handle] {
        if (AdPlaceholder* p = handle.Get()) p->Close();
    });
    self->close_ = engine::Handle<engine::SceneObject>(closeRect->Owner());
    closeRect->Owner()->SetActive(rewardAfter < 0.0);
    return self;
}

AdPlaceholder* AdPlaceholder::Current() { return Shown().Get(); }

void AdPlaceholder::OnDestroy() {
    // Cleared only if this is still the current one; a placeholder opened later keeps its place.
    if (Shown().Get() == this) Shown() = {};
}

void AdPlaceholder::Update(const engine::Time& time) {
    if (remaining_ < 0.0) return;
    // Unscaled time keeps the countdown running when the game's time is slowed or paused. It stops
    // at 0 because a negative value means there is no countdown.
    remaining_ = std::max(0.0, remaining_ - time.unscaledDeltaTime);
    if (engine::Text* t = countdown_.Get()) t->text = CountdownText(remaining_);
}

void AdPlaceholder::RewardGranted() {
    // Stops Update, which would otherwise write the countdown over the text set below.
    remaining_ = -1.0;
    if (engine::Text* t = countdown_.Get()) t->text = "Reward granted";
    if (engine::SceneObject* c = close_.Get()) c->SetActive(true);
}

bool AdPlaceholder::CloseOffered() const {
    const engine::SceneObject* c = close_.Get();
    return c && c->ActiveSelf();
}

void AdPlaceholder::Close() {
    // Taken out first because Dismiss empties `onClose_`. The local copy then runs without
    // touching this object, and a second Close finds nothing to call.
    std::function<void()> close = std::exchange(onClose_, {});
    Dismiss();
    if (close) close();
}

void AdPlaceholder::Dismiss() {
    onClose_ = {};
    Owner()->Destroy();
}

}  // namespace platform
