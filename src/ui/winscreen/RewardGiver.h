#pragma once
// The leaderboard prize view's part that shows an ended event's prize line by
// line and credits it.
//
// - TrySetRewardPrizeState(signal): no prize pending: the signal is set at
//   once. Otherwise the receive press is armed (the ribbon fades back in and
//   the signal is set), the ribbon fades out and the prize view opens. A
//   refused pause leaves the prize pending, fades the ribbon back and sets the
//   signal, so the win screen goes on.
// - Activation: the rank's text and medal, one "+N" line per positive amount
//   (coins, hints, undos, inversions, extra bottles), hidden at once; the
//   prize credited to the wallets and cleared in the same call (one flush
//   carries both); after kAnimationDelay the lines fade in one by one, then
//   the button takes a press.
// - OnReceiveButtonPress(): the view closes, then the armed action runs. Only
//   the first press while the view is open counts: a second would close the
//   win screen beneath.
// - Deactivation: the lines are destroyed and the fader forgets them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/variables/IntVariable.h"
#include "ui/animation/SecventialFader.h"
#include "ui/shell/PauseHandler.h"
#include "ui/views/UIBehaviour_Component.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace ui {

class TitleAnimator;

class RewardGiver : public UIBehaviour_Component {
    VIALMIX_TYPE(RewardGiver, UIBehaviour_Component)
public:
    static constexpr float kAnimationDelay = 0.35f;

    // One prize line made from the template: its icon and its amount text.
    struct Line {
        engine::Image* icon = nullptr;
        engine::Text* amount = nullptr;
    };

    PauseHandler* pauseHandler = nullptr;
    IPendingPrize* prizeToAward = nullptr;
    // The player's final 0-based rank.
    framework::IntVariable* leaderboardRank = nullptr;
    UIStateBase* prizeState = nullptr;
    IPrizeWallet *coins = nullptr, *inverts = nullptr, *extraBottles = nullptr, *hints = nullptr, *undos = nullptr;
    std::vector<engine::Handle<engine::Text>> rankTexts;
    std::vector<std::string> rankSprites;
    engine::Handle<engine::Image> rankImage;
    engine::Handle<engine::Button> nextLevelButton;
    engine::Handle<engine::SceneObject> parent;
    // Makes one line under `parent`.
    std::function<Line(engine::SceneObject* parent)> itemTemplate;
    TitleAnimator* titleAnimator = nullptr;
    engine::Handle<SecventialFader> secventialFader;

    // Shared by every prize view: what a receive press does after closing it
    // (the leaderboard's own opening of the view clears it).
    static std::function<void()>& OnReceivePress();

    void TrySetRewardPrizeState(engine::Signal signal);
    void OnReceiveButtonPress();

    void Activated() override;
    void Deactivated() override;

private:
    void ShowRank();
    void MakeLines();
    void Credit();
    void FadeTitle(float value);
    void RemoveLines();

    engine::Signal prizeAwarding_;
    engine::RoutineHandle delayedFade_;
    bool pressed_ = false;
};

}  // namespace ui
