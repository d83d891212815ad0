#pragma once
// What the player sees when the simulated board opens at the end of a won
// level: the board comes up behind a loading overlay, the list scrolls to the
// old rank, a copy of the player's row lifts off, the list scrolls to the new
// rank with a tick per row passed, the copy settles while the rows below make
// room, and the level-end buttons appear. Without a move (the board shown at
// every level end) it stays a while and offers only the next-level button. A
// further climb bought with the double button plays the same move again from
// the rank just reached. Opened from the menu it plays nothing: it only sets
// the board's input and visibility, keeps the first-place reward panel up to
// date and offers the scroll to the player's own row.
//
// Positions are in rows: a scroll value v puts the content's anchored height
// at v row heights. Ranks are 0-based.
//
// The showing never strands the player: a list in Error, or not showing its
// players within kPlayersTimeout seconds, takes the overlay away and offers
// only the next-level button. Closing the board ends the showing (a
// completion arriving later starts nothing; the running scroll jumps to its
// end first, so a settling it leads to still runs) and clears the level-end
// flag, which every level start clears too. A popup opened over the board
// (the no-internet notice of the double button) only covers it: the showing
// goes on when the board shows again.

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/TweenHandle.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/ScrollRect.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/IPlayableSound.h"
#include "ui/views/UIBehaviour_Component.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace gameplay {
class LevelManager;
}
namespace ui {
class UISystem;
}

namespace leaderboards {

class ButtonsAnimator;
class FakeLeaderboardAnimatorHelper;
class FakeLeaderboardCaching;
class FakeLeaderboardController;

class FakeLeaderboardAnimator : public ui::UIBehaviour_Component, public ui::ILeaderboardAnimator {
    VIALMIX_TYPE(FakeLeaderboardAnimator, ui::UIBehaviour_Component)
public:
    static constexpr float LEADERBOARD_ANIMATION_SPEED = 0.5f;
    static constexpr float LOADING_FADE_DURATION = 0.2f;
    static constexpr float ANIMATION_DELAY_BEFORE = 0.25f;
    // The speeds of the scroll to the player's own row: far away, and near.
    static constexpr float kGoToNearSpeed = 0.5f;
    static constexpr float kGoToFarSpeed = 2.5f;
    static constexpr float kPlayersTimeout = 5.f;
    static constexpr const char* FAILED_TO_GET_DATA = "Failed to get data.";

    // Scene data.
    framework::SimpleEvent* onActivateLeaderboardAnimator = nullptr;
    framework::SimpleEvent* onLeaderboardAnimationEnd = nullptr;
    framework::SimpleEvent* refreshLeaderboardUI = nullptr;
    framework::BoolVariable* shouldPlayLeaderboard = nullptr;
    framework::BoolVariable* isEndScreenLeaderboard = nullptr;
    // Off: the online board holds the view and its own animator answers the
    // level ends; this one stands aside. None: always the simulated board.
    framework::BoolVariable* isFakeLeaderboard = nullptr;
    framework::IntVariable* showForNoReasonLeaderboardDuration = nullptr;
    // A FakeUiLeaderboard::LeaderboardState value.
    framework::IntVariable* leaderboardState = nullptr;
    FakeLeaderboardController* leaderboardController = nullptr;
    FakeLeaderboardCaching* leaderboardCaching = nullptr;
    engine::Handle<FakeLeaderboardAnimatorHelper> animatorHelper;
    ui::UISystem* uiSystem = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    engine::Handle<engine::SceneObject> currentPlayerHolder;
    engine::Handle<engine::RectTransform> topPosition, bottomPosition;
    engine::Handle<engine::RectTransform> containerMiddle;
    engine::Handle<engine::RectTransform> mask;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::RectTransform> playerList;
    engine::Handle<engine::RectTransform> itemTemplate;
    engine::Handle<engine::CanvasGroup> canvasPlayers;
    engine::Handle<engine::CanvasGroup> loadingImage;
    engine::Handle<engine::Canvas> loadingCanvas2;
    engine::Handle<engine::GraphicRaycaster> graphicRaycaster;
    // Our canvases still draw when switched off, so the pinned row and the
    // list take their visibility and input from groups.
    engine::Handle<engine::CanvasGroup> currentPlayerCanvas;
    engine::Handle<engine::CanvasGroup> playerListGraphicRaycaster;
    engine::Handle<ButtonsAnimator> buttonsAnimator;
    engine::Handle<engine::Button> currentPlayerButton;
    std::vector<engine::Handle<engine::SceneObject>> ui;
    engine::Handle<engine::SceneObject> rewardsPanel;
    gameplay::IPlayableSound* scrollStep = nullptr;
    gameplay::IPlayableSound* retractSound = nullptr;
    engine::Handle<engine::ScrollRect> scrollRect;

    void Activated() override;
    void Deactivated() override;
    engine::Routine PlayAnimation() override;
    engine::Routine ContinueAnimation();
    void ResizeScreen();
    float CalculateDifference();
    void GoToMyPosition();

    // The scroll value that puts the row of rank `positionData` in the middle
    // of the list area.
    float GetCenteredPosition(float positionData) const;
    // The same for `rowsOnScreen` rows on screen.
    static float CenteredPosition(float positionData, float rowsOnScreen);
    // The rows on screen: the list area's height over the row height.
    float RowsOnScreen() const;
    // Scrolls the list from one value to another; under half a row apart it
    // completes at once. Speed-based, `speed` is the share of the distance
    // per second (so it lasts 1 / speed s); otherwise it is the duration.
    void AnimateScroll(float currentPosition, float nextPosition, std::function<void()> onComplete, engine::Ease ease,
                       bool isSpeedBased, float speed, bool playSound);
    bool IsScrolling() const { return data_.scrollTween.IsActive(); }
    bool IsShowingLevelEnd() const { return data_.levelEndShowing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetEndScreenLeaderboard();
    void UpdateRewardPanel();
    void ToggleUI(bool isActive);
    void FindMyPosition();
    engine::Routine EndAnimation();
    engine::Routine GoToMyPositionRoutine(int position, float speed);
    // The lift and the second scroll, after the copy row is in place.
    void Lift(int showing);
    void Settle(int showing);
    // Only the next-level button, as a showing without a move ends.
    void OfferOnlyNextLevel();
    void FailShowing(const std::string& why);
    // The board came back from under a popup during a level-end showing.
    void Uncover();
    void SetLoadingOverlay(bool on);
    void SetLevelEndInput(bool levelEnd);
    void SetContentHeight(float rows);
    float RowHeight() const;
    bool Live(int showing) const;
    bool Simulated() const { return !isFakeLeaderboard || isFakeLeaderboard->Value(); }
    engine::RoutineHandle Run(engine::Routine routine);

    struct Data {
        bool screenResized = false;
        bool screenDifferenceCalculated = false;
        float screenDifference = 0.f;
        engine::TweenHandle scrollTween;
        bool positionCalculated = false;
        int leaderboardPosition = -1;
        // Bumped at every real closing: continuations of an ended showing
        // carry an older number and start nothing.
        int showing = 0;
        bool levelEndShowing = false;
        // A popup covers the board in the middle of a level-end showing.
        bool covered = false;
    } data_;
};

}  // namespace leaderboards
