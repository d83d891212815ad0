#pragma once
// The first levels' teaching aids, enabled only while the level in play is
// below 3 (TutorialToggler):
// - one pointing arrow shared by every tutorial (ShowGenericArrow), moved by
//   the idle hint and the inversion tutorial;
// - on level 2, lifting one of the tutorial bottles marks each other one with
//   the good icon (same top colour and room) or a bad icon.
// The manager keeps its own idea of the lifted bottle from the taps.

#include <vector>

#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/events/BottleClickEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/hints/ArrowPositioning.h"

namespace gameplay {

class TutorialManager : public engine::Component {
    VIALMIX_TYPE(TutorialManager, engine::Component)
public:
    static constexpr int LAST_TUTORIAL_LEVEL = 2;
    static constexpr int EXTENDED_TUTORIAL_LEVEL = 3;
    static constexpr int kTutorialBottles = 3;
    static constexpr int kBadIcons = 2;

    engine::Vec3 arrowMoveDistance{0.f, 0.3f, 0.f};
    engine::Vec3 arrowPositionOffset{0.f, -2.4f, 0.f};
    engine::Vec3 arrowPositionOffsetForGenericLevelsFromTop{0.f, 2.4f, 0.f};
    engine::Vec3 arrowPositionOffsetForGenericLevelsFromBottom{0.f, 2.4f, 0.f};
    engine::Vec2 arrowSize{1.f, 1.f};
    engine::Vec2 arrowSizeForGenericLevels{1.f, 1.f};
    float arrowMoveDuration = 0.45f;
    engine::Handle<engine::SpriteRenderer> arrow;
    framework::BoolVariable* extendedHint = nullptr;
    float hintPositionOffset = 2.2f;
    std::vector<engine::Handle<engine::SpriteRenderer>> badBottleHints;
    engine::Handle<engine::SpriteRenderer> goodBottleHint;
    framework::SimpleEvent* onHideTutorial = nullptr;
    framework::SimpleEvent* onTransferCompleted = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    framework::IntVariable* highestUnlockedLevel = nullptr;
    std::vector<BottleController*> bottleControllers;
    framework::BottleClickEvent* bottleClickEvent = nullptr;

    // The scene's check of its wiring: with fewer than 3 tutorial bottles or
    // not exactly 2 bad icons it logs why and the level-2 icons stay off.
    bool ValidateReferences();
    bool IconsEnabled() const { return iconsEnabled_; }

    bool IsTutorialLevel() const;
    // The tutorial-step event counts this pour (on the highest level reached).
    bool IsValidStep() const;

    void ShowGenericArrow(BottleController* bottle, ArrowPositioning positioning);
    void SetGenericArrowPosition(BottleController* bottle, ArrowPositioning positioning);
    void ShowArrow(BottleController* bottle);
    void SetArrowPosition(BottleController* bottle);
    void HideArrow();
    void MoveArrow();
    bool ArrowShown() const;
    BottleController* BottlePointedByHand() const { return bottlePointedByHand_; }

    void ShowTutorial(BottleController* bottle);
    void HideTutorial(BottleController* bottle);
    void ShowHints(BottleController* selected);
    void HideHints();
    void RefreshHints();
    void HideAllTutorialIcons();
    BottleController* TrackedBottle() const { return bottleControllerSelected_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsTutorialLevelNumber(int level, const framework::BoolVariable* extendedHint);
    bool OnLevelTwo() const { return playingLevel && playingLevel->Value() == LAST_TUTORIAL_LEVEL && iconsEnabled_; }
    void PutIcon(engine::SpriteRenderer* icon, BottleController* bottle);
    void Subscribe(bool on);

    bool iconsEnabled_ = true;
    int badBottleHintIndex_ = 0;
    BottleController* bottlePointedByHand_ = nullptr;
    BottleController* bottleControllerSelected_ = nullptr;
    engine::TweenHandle tween_;
};

}  // namespace gameplay
