/*
 * Guides the player with a moving arrow and with good and bad icons placed over bottles. Each
 * bottle click goes to two listeners, one that selects or deselects and one that drops the
 * selection when a different bottle was clicked; on level two the selection also decides which
 * icons appear. The selected bottle and the index of the next unused bad icon are shared by these
 * paths, so hints are hidden, which resets the index, before they are shown anew. The arrow keeps
 * its own state and moves on an endless tween until it is hidden.
 */
#include "gameplay/tutorial/TutorialManager.h"

#include <iostream>

#include "engine/animation/TweenManager.h"
#include "engine/core/WorldTransform.h"
#include "gameplay/bottle/BottleRules.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(TutorialManager);

namespace {
constexpr char kShowTag = 0, kHideTag = 0, kHideAllTag = 0, kRefreshTag = 0;

// Scans from the highest index down, so the first colour met is the top one; an empty bottle gives
// kEmptyColor.
int TopColor(const BottleController* bottle) {
    const LayerArray& layers = bottle->Layers().shown;
    for (int k = static_cast<int>(layers.size()) - 1; k >= 0; --k)
        if (layers[static_cast<size_t>(k)] != kEmptyColor) return layers[static_cast<size_t>(k)];
    return kEmptyColor;
}

int LayerCount(const BottleController* bottle) {
    int n = 0;
    for (int v : bottle->Layers().shown) n += v != kEmptyColor;
    return n;
}

bool Busy(const BottleController* bottle) { return bottle->IsPouringOut() || bottle->IsTransferring(); }

void Show(engine::SpriteRenderer* r, bool on) {
    if (r) r->SetEnabled(on);
}
}  // namespace

// Both lists are checked before returning, so one call reports both problems. Either one switches
// the icons off, and ShowHints then does nothing.
bool TutorialManager::ValidateReferences() {
    // Reported straight to the console, as an editor check would be.
    iconsEnabled_ = true;
    if (static_cast<int>(bottleControllers.size()) < kTutorialBottles) {
        std::cerr << "There need to be exactly " << kTutorialBottles << " bottles references in the tutorial." << std::endl;
        iconsEnabled_ = false;
    }
    if (static_cast<int>(badBottleHints.size()) != kBadIcons) {
        std::cerr << "There need to be exactly " << kBadIcons << " bad icons referenced for the 2nd level of the tutorial."
                  << std::endl;
        iconsEnabled_ = false;
    }
    return iconsEnabled_;
}

bool TutorialManager::IsTutorialLevelNumber(int level, const framework::BoolVariable* extendedHint) {
    // The extended level counts only while its flag is set; a missing flag reads as off.
    return level <= LAST_TUTORIAL_LEVEL || (level == EXTENDED_TUTORIAL_LEVEL && extendedHint && extendedHint->Value());
}

bool TutorialManager::IsTutorialLevel() const {
    return playingLevel && IsTutorialLevelNumber(playingLevel->Value(), extendedHint);
}

// Judges the highest unlocked level, whereas IsTutorialLevel judges the one being played.
bool TutorialManager::IsValidStep() const {
    return highestUnlockedLevel && IsTutorialLevelNumber(highestUnlockedLevel->Value(), extendedHint);
}

void TutorialManager::Awake() {
    Show(arrow.Get(), false);
    Show(goodBottleHint.Get(), false);
    for (auto& b : badBottleHints) Show(b.Get(), false);
}

void TutorialManager::OnEnable() {
    bottleControllerSelected_ = nullptr;
    Subscribe(true);
}

void TutorialManager::OnDisable() {
    HideArrow();
    Subscribe(false);
}

void TutorialManager::Subscribe(bool on) {
    using LC = framework::Listener<BottleController* const&>;
    using L = framework::Listener<>;
    if (bottleClickEvent) {
        if (on) {
            // The order of these two matters. With A selected, a click on B is ignored by
            // ShowTutorial and then clears the selection in HideTutorial; the other way round, the
            // selection would be cleared first and B could become selected by the same click.
            bottleClickEvent->Subscribe(LC::ForTarget(this, &kShowTag, [this](BottleController* const& b) { ShowTutorial(b); }));
            bottleClickEvent->Subscribe(LC::ForTarget(this, &kHideTag, [this](BottleController* const& b) { HideTutorial(b); }));
        } else {
            bottleClickEvent->Unsubscribe(LC::ForTarget(this, &kShowTag, [](BottleController* const&) {}));
            bottleClickEvent->Unsubscribe(LC::ForTarget(this, &kHideTag, [](BottleController* const&) {}));
        }
    }
    if (onHideTutorial) {
        if (on)
            onHideTutorial->Subscribe(L::ForTarget(this, &kHideAllTag, [this] { HideAllTutorialIcons(); }));
        else
            onHideTutorial->Unsubscribe(L::ForTarget(this, &kHideAllTag, [] {}));
    }
    if (onTransferCompleted) {
        if (on)
            onTransferCompleted->Subscribe(L::ForTarget(this, &kRefreshTag, [this] { RefreshHints(); }));
        else
            onTransferCompleted->Unsubscribe(L::ForTarget(this, &kRefreshTag, [] {}));
    }
}

bool TutorialManager::ArrowShown() const {
    const engine::SpriteRenderer* a = arrow.Get();
    return a && a->Enabled();
}

void TutorialManager::ShowGenericArrow(BottleController* bottle, ArrowPositioning positioning) {
    if (!bottle || !arrow) return;
    // A repeated call for the same bottle leaves the running movement alone instead of restarting
    // it.
    if (ArrowShown() && bottlePointedByHand_ == bottle) return;
    // Placed before MoveArrow, which takes its end point from the arrow's current position.
    SetGenericArrowPosition(bottle, positioning);
    Show(arrow.Get(), true);
    bottlePointedByHand_ = bottle;
    MoveArrow();
}

void TutorialManager::SetGenericArrowPosition(BottleController* bottle, ArrowPositioning positioning) {
    engine::SceneObject* a = arrow ? arrow->Owner() : nullptr;
    if (!a || !bottle) return;
    a->transform.SetLocalScale({arrowSizeForGenericLevels.x, arrowSizeForGenericLevels.y, 0.f});
    const bool fromTop = positioning == ArrowPositioning::FromTop;
    a->transform.rotationZ = fromTop ? 180.f : 0.f;
    // Both offsets are distances away from the bottle: added when the arrow comes from the top,
    // subtracted when it comes from the bottom.
    const engine::Vec3 p = engine::WorldTransform::Position(*bottle->Owner());
    engine::WorldTransform::SetPosition(*a, fromTop ? p + arrowPositionOffsetForGenericLevelsFromTop
                                                    : p - arrowPositionOffsetForGenericLevelsFromBottom);
}

void TutorialManager::ShowArrow(BottleController* bottle) {
    if (!arrow) return;
    SetArrowPosition(bottle);
    Show(arrow.Get(), true);
    MoveArrow();
}

void TutorialManager::SetArrowPosition(BottleController* bottle) {
    engine::SceneObject* a = arrow ? arrow->Owner() : nullptr;
    if (!a || bottleControllers.size() < 2) return;
    a->transform.SetLocalScale({arrowSize.x, arrowSize.y, 0.f});
    a->transform.rotationZ = 0.f;
    // The arrow goes to the other one of the first two bottles: bottle 0 sends it to bottle 1, and
    // any other argument sends it to bottle 0.
    BottleController* other = bottle == bottleControllers[0] ? bottleControllers[1] : bottleControllers[0];
    engine::WorldTransform::SetPosition(*a, engine::WorldTransform::Position(*other->Owner()) - arrowPositionOffset);
}

void TutorialManager::MoveArrow() {
    engine::SceneObject* a = arrow ? arrow->Owner() : nullptr;
    if (!a) return;
    // Two tweens would otherwise both write the arrow's height.
    tween_.Kill();
    engine::Handle<engine::SceneObject> object(a);
    // The end is relative to where the arrow stands: at y 3 with a move distance of 0.5 it swings
    // between 3 and 2.5.
    const float end = engine::WorldTransform::Position(*a).y - arrowMoveDistance.y;
    tween_ = engine::TweenManager::Main()
                 .To([object] { return object ? engine::WorldTransform::Position(*object).y : 0.f; },
                     [object](float y) {
                         if (!object) return;
                         engine::Vec3 p = engine::WorldTransform::Position(*object);
                         p.y = y;
                         engine::WorldTransform::SetPosition(*object, p);
                     },
                     end, arrowMoveDuration)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetEase(engine::Ease::InOutSine)
                 .SetTarget(engine::TweenTarget(a));
}

void TutorialManager::HideArrow() {
    Show(arrow.Get(), false);
    // The tween is only paused here; the next MoveArrow kills it. `bottlePointedByHand_` also
    // stays set, which does not block a later ShowGenericArrow for that bottle, since the arrow no
    // longer counts as shown.
    tween_.Pause();
}

void TutorialManager::ShowTutorial(BottleController* bottle) {
    // A filled or busy bottle neither takes nor gives up the selection here.
    if (!bottle || bottle->IsFilled() || Busy(bottle)) return;
    if (bottleControllerSelected_) {
        // A second click on the selected bottle deselects it; a click on a different one is left
        // to HideTutorial.
        if (bottle != bottleControllerSelected_) return;
        bottleControllerSelected_ = nullptr;
        if (OnLevelTwo()) HideHints();
        return;
    }
    bottleControllerSelected_ = bottle;
    if (OnLevelTwo()) ShowHints(bottle);
}

void TutorialManager::HideTutorial(BottleController* bottle) {
    // A bottle that ShowTutorial has just selected equals the selection, so the click that
    // selected it does not clear it again.
    if (!bottleControllerSelected_ || bottle == bottleControllerSelected_) return;
    if (OnLevelTwo()) HideHints();
    bottleControllerSelected_ = nullptr;
}

void TutorialManager::PutIcon(engine::SpriteRenderer* icon, BottleController* bottle) {
    if (!icon || !bottle) return;
    engine::SceneObject* o = icon->Owner();
    // As a child of the bottle the icon follows its movement, and the local position set next is
    // measured from the bottle.
    o->SetParent(bottle->Owner());
    o->transform.SetLocalPosition({0.f, hintPositionOffset, 0.f});
    o->transform.rotationZ = 0.f;
    icon->SetEnabled(true);
}

void TutorialManager::ShowHints(BottleController* selected) {
    if (!selected || !iconsEnabled_) return;
    const int top = TopColor(selected);
    const int count = std::min<int>(kTutorialBottles, static_cast<int>(bottleControllers.size()));
    for (int i = 0; i < count; ++i) {
        BottleController* c = bottleControllers[static_cast<size_t>(i)];
        if (!c || c == selected) continue;
        // Good means the same top colour and room for another layer; a matching but full bottle
        // falls through to the bad branch. There is a single good icon, so if several bottles
        // qualify it ends up on the last.
        if (TopColor(c) == top && LayerCount(c) < kMaxColorsInBottle) {
            PutIcon(goodBottleHint.Get(), c);
        } else if (!Busy(c) && badBottleHintIndex_ < static_cast<int>(badBottleHints.size())) {
            // Each bad bottle uses up the next icon; the bound above leaves further bottles
            // without one when the list runs out.
            PutIcon(badBottleHints[static_cast<size_t>(badBottleHintIndex_++)].Get(), c);
        }
    }
}

void TutorialManager::HideHints() {
    Show(goodBottleHint.Get(), false);
    for (auto& b : badBottleHints) Show(b.Get(), false);
    // Without this reset the next ShowHints would continue after the icons already used and soon
    // find none left.
    badBottleHintIndex_ = 0;
}

void TutorialManager::RefreshHints() {
    if (!bottleControllerSelected_) return;
    // A finished transfer may have changed top colours and layer counts, so the icons are handed
    // out again from the first one.
    HideHints();
    ShowHints(bottleControllerSelected_);
}

void TutorialManager::HideAllTutorialIcons() {
    // With the selection cleared, a later RefreshHints returns early and does not bring the icons
    // back.
    bottleControllerSelected_ = nullptr;
    badBottleHintIndex_ = 0;
    HideArrow();
    Show(goodBottleHint.Get(), false);
    for (auto& b : badBottleHints) Show(b.Get(), false);
}

}  // namespace gameplay
