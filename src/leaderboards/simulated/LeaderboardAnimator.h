#pragma once
// The online board's level-end showing (registered as
// "leaderboards::LeaderboardAnimator": the win screen's fade animator holds
// the short name). When the view opens at a level end: the loading overlay
// covers the board, and once the online list reports Players the list
// scrolls to the player's old place, the copy row lifts, the list scrolls to
// the new place, the copy settles, and 1.5 s later the board's UI state is
// left by itself. The list is waited for at most kPlayersTimeout seconds:
// then the board is left at once, so the player is never held behind the
// overlay. Closing the view at a level end raises onPlayWinAnimation and
// then onLeaderboardAnimationEnd, and clears "is the level-end board".
// Only in use while the simulated board is switched off.

#include <functional>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {
class PauseHandler;
}

namespace leaderboards {

class LeaderboardAnimatorHelper;
class LeaderboardCaching;
class LeaderboardController;

class LeaderboardAnimator : public ui::UIBehaviour_Component {
public:
    using Super = ui::UIBehaviour_Component;
    static const engine::TypeInfo& StaticType() {
        static const engine::TypeInfo info{"leaderboards::LeaderboardAnimator", &Super::StaticType(),
                                           engine::detail::FactoryFor<LeaderboardAnimator>()};
        return info;
    }
    const engine::TypeInfo& Type() const override { return StaticType(); }

    static constexpr int LEADERBOARD_ANIMATION_SPEED = 5;
    static constexpr float FAST_SCROLL_TIME = 0.25f;
    static constexpr float LOADING_FADE_DURATION = 0.2f;
    static constexpr float ANIMATION_DELAY_BEFORE = 0.75f;
    static constexpr float ANIMATION_DELAY_AFTER = 1.5f;
    static constexpr int SPEED_DIFFERENCE_MULTIPLIER = 5;
    static constexpr int SPEED_DIFFERENCE_UPDATE = 10;
    static constexpr double kPlayersTimeout = 5.0;

    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::RectTransform> playerList;
    float rowHeight = 150.f;
    framework::SimpleEvent* onPlayWinAnimation = nullptr;
    LeaderboardController* leaderboardController = nullptr;
    framework::BoolVariable* isEndScreenLeaderboard = nullptr;
    framework::BoolVariable_Configurable* isFakeLeaderboard = nullptr;
    framework::IntVariable* selectedRegion = nullptr;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    framework::IntVariable* leaderboardState = nullptr;
    framework::SimpleEvent* onActivateLeaderboardAnimator = nullptr;
    framework::SimpleEvent* onLeaderboardAnimationEnd = nullptr;
    LeaderboardCaching* leaderboardCaching = nullptr;
    engine::Handle<LeaderboardAnimatorHelper> animatorHelper;
    engine::Handle<engine::CanvasGroup> loadingCanvas2;
    ui::PauseHandler* pauseHandler = nullptr;
    std::vector<engine::Handle<engine::SceneObject>> ui;

    void Activated() override;
    void Deactivated() override;
    engine::Routine PlayAnimation();
    void GoToMyPosition();

    // The scroll value that puts rank `rank` in the middle of the list.
    float CenteredPosition(int rank) const;
    // Scrolls the list from one row position to another (see the class notes).
    void AnimateScroll(int currentPosition, int nextPosition, std::function<void()> done, bool isSpeedBased, float speed);
    // The speed factor of a scroll over `difference` rows.
    static float SpeedFactor(int difference);
    bool PositionCalculated() const { return positionCalculated_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ContinueAnimation();
    void SetEndScreenLeaderboard();
    void ToggleUI(bool isActive);
    void FindMyPosition();
    engine::Routine GoToMyPositionRoutine(std::function<void()> done);
    void Leave();
    bool Online() const { return !isFakeLeaderboard || !isFakeLeaderboard->Value(); }

    bool positionCalculated_ = false;
    int leaderboardPosition_ = -1;
    bool left_ = false;
    engine::RoutineHandle play_;
};

}  // namespace leaderboards
