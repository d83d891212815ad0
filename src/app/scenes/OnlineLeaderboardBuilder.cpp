/*
 * Builds the online leaderboard screen and wires it to the shared leaderboard assets. Three canvas
 * groups, for players, loading and error, fill the same area, and the board component gets them
 * keyed by state. The players group holds a masked scroll list, whose rows come from
 * BuildOnlineRow, and a pinned row for the current player. BuildLevelEnd adds the animators over
 * those parts, so it has to run after the list and the pinned row exist. A small adapter hands the
 * controller's results to the win screen.
 */
#include "app/scenes/OnlineLeaderboardBuilder.h"

#include <cmath>
#include <memory>

#include "app/scenes/LeaderboardBuilder.h"
#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/ScrollRect.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/online/LeaderboardData.h"
#include "leaderboards/online/LeaderboardSystem.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/simulated/LeaderboardAnimator.h"
#include "leaderboards/simulated/LeaderboardAnimatorHelper.h"
#include "leaderboards/simulated/LeaderboardController.h"
#include "leaderboards/simulated/LeaderboardCurrentPlayerAnimator.h"
#include "framework/events/PositionChangedEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "ui/shell/PauseHandler.h"
#include "leaderboards/simulated/LeaderboardCurrentPlayerRow.h"
#include "leaderboards/simulated/LeaderboardRow.h"
#include "leaderboards/simulated/UI_Leaderboard.h"
#include "leaderboards/simulated/UI_LeaderboardPlayersScroll.h"
#include "services/userdata/RedisUserDataSystem.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace app {
namespace {

using kit::At;
using State = leaderboards::UI_Leaderboard::LeaderboardState;

constexpr float kHeader = 220.f;
constexpr float kPinnedHeight = 180.f;
constexpr float kRowWidth = 980.f;
// What is left of a 1920-unit-high screen: 1920 - 220 - 40 - 180 - 30 = 1450.
constexpr float kListHeight = 1920.f - kHeader - 40.f - kPinnedHeight - 30.f;
const std::vector<std::string> kFrames = {"flag_holder_1", "flag_holder_2", "flag_holder_3", "flag_holder"};

// Rich text is off, so a player name that contains markup is shown letter for letter instead of
// being styled. The text starts empty and is filled in later.
engine::Text* InkText(engine::SceneObject* parent, const std::string& name, const kit::Place& place, float size,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Text* t = kit::MakeText(parent, name, place, "", size, kit::kInk, alignment);
    t->richText = false;
    return t;
}


// A hidden state group that takes no input until it shows.
engine::CanvasGroup* Part(engine::SceneObject* parent, const std::string& name) {
    auto* g = kit::Node(parent, name, kit::Stretch())->Owner()->AddComponent<engine::CanvasGroup>();
    g->alpha = 0.f;
    g->interactable = g->blocksRaycasts = false;
    return g;
}

// Rank medals and disc, flag in its frame, avatar, name and score in one line.
leaderboards::OnlineRowParts BuildRowParts(engine::SceneObject* o, const char* avatarSprite) {
    leaderboards::OnlineRowParts parts;
    // Three medals and the general disc share one place, and only the disc, index 3, starts
    // active. The order of rankIcons matters: 0 to 2 are the medals for ranks 1 to 3, and 3 is the
    // disc for the ranks below.
    for (int i = 0; i < 4; ++i) {
        const bool general = i == 3;
        engine::Image* icon = kit::MakeImage(o, general ? "RankGeneral" : "Rank" + std::to_string(i + 1),
                                             At({0, 0.5f}, {80, 0}, {100, 100}),
                                             general ? "rank_general" : "rank_medal_" + std::to_string(i + 1));
        icon->raycastTarget = false;
        engine::Text* number = InkText(icon->Owner(), "Text", kit::Stretch(), 42.f);
        number->text = std::to_string(i + 1);
        icon->Owner()->SetActive(general);
        parts.rankIcons.emplace_back(icon->Owner());
        // Only the disc's number is kept, as it has to change with the rank; the medals' numbers 1
        // to 3 stay fixed. The 4 written above is just its starting text.
        if (general) parts.lowerRankText = number;
    }
    // The pieces are placed by their centres from the row's left edge: the rank covers 30 to 130,
    // the flag holder 159 to 271 and the avatar 292 to 388, so the name can start at 405. A change
    // of one size has to respect its neighbours.
    engine::Image* holder = kit::MakeImage(o, "FlagHolder", At({0, 0.5f}, {215, 0}, {112, 80}), "flag_holder");
    holder->raycastTarget = false;
    engine::Image* flag = kit::MakeImage(holder->Owner(), "Flag", At({0.5f, 0.5f}, {0, 0}, {96, 64}), "flag_default");
    flag->raycastTarget = false;
    engine::Image* avatar = kit::MakeImage(o, "Avatar", At({0, 0.5f}, {340, 0}, {96, 96}), avatarSprite);
    avatar->raycastTarget = false;
    parts.flagHolder = holder;
    parts.flag = flag;
    parts.avatar = avatar;
    parts.playerName = InkText(o, "Name", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {405, 0}, {360, 80}}, 46.f,
                               engine::TextAnchor::MiddleLeft);
    parts.score = InkText(o, "Score", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {180, 80}}, 46.f,
                          engine::TextAnchor::MiddleRight);
    return parts;
}

// Makes one complete list row under the given parent and returns its object. It serves both as the
// scroll's row factory and as the source of the copy row in BuildLevelEnd, so the two look alike
// and a change here reaches both.
engine::SceneObject* BuildOnlineRow(engine::SceneObject* parent) {
    engine::RectTransform* rect = kit::Node(parent, "Row", At({0.5f, 1.f}, {0, 0}, {kRowWidth, kLeaderboardRowHeight}));
    engine::SceneObject* o = rect->Owner();
    o->AddComponent<engine::CanvasGroup>();
    // The panel is 8 units narrower and 12 lower than the row, which leaves a gap of 12 between
    // neighbouring rows stacked at full row height.
    engine::Image* back = kit::MakeImage(o, "Background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -12}}, "panel",
                                         kit::kWhite, true);
    back->raycastTarget = false;
    auto* row = o->AddComponent<leaderboards::LeaderboardRow>();
    row->parts = BuildRowParts(o, "avatar_8");
    // These fields point at the same text objects as the parts, so a write through either shows in
    // the same place.
    row->rankText = row->parts.lowerRankText;
    row->nameText = row->parts.playerName;
    row->wisdomValueText = row->parts.score;
    row->flagHolderSprites = kFrames;
    row->userDataSystem = SceneAsset<services::RedisUserDataSystem>("RedisUserDataSystem");
    return o;
}

// Builds the current player's row, fixed to the bottom edge of the players group. It starts 20
// units up and is 180 - 30 = 150 high, so it ends at 170. On a 1920-unit-high area the list ends
// 1920 - 240 - 1450 = 230 above the bottom, which leaves 60 between them.
leaderboards::LeaderboardCurrentPlayerRow* BuildPinned(engine::SceneObject* players) {
    engine::RectTransform* rect = kit::Node(players, "CurrentPlayer", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20},
                                                                       {kRowWidth, kPinnedHeight - 30}});
    engine::SceneObject* o = rect->Owner();
    engine::Image* back = kit::MakeImage(o, "Background", kit::Stretch(), "leaderboard_highlight", kit::kWhite, true);
    back->raycastTarget = false;
    auto* row = o->AddComponent<leaderboards::LeaderboardCurrentPlayerRow>();
    row->parts = BuildRowParts(o, "avatar_1");
    row->rankText = row->parts.lowerRankText;
    row->wisdomValueText = row->parts.score;
    row->flagHoldersSprites = kFrames;
    row->userDataSystem = SceneAsset<services::RedisUserDataSystem>("RedisUserDataSystem");
    row->leaderboardSystem = SceneAsset<leaderboards::LeaderboardSystem>("LeaderboardSystem");
    return row;
}

// Adapts the leaderboard controller to the interface the win screen reads. Without a controller
// the positions are 0, the board cannot be played and the response counts as processed, so nobody
// waits for an answer that will not come. The controller is not owned.
class OnlineResults : public ui::ILeaderboardResults {
public:
    explicit OnlineResults(leaderboards::LeaderboardController* c) : c_(c) {}
    int OldPosition() const override { return c_ ? c_->OldPosition() : 0; }
    int NewPosition() const override { return c_ ? c_->NewPosition() : 0; }
    bool ResponseProcessed() const override { return !c_ || c_->ResponseProcessed(); }
    bool CanPlayLeaderboard() const override { return c_ && c_->CanPlayLeaderboard(); }

private:
    leaderboards::LeaderboardController* c_;
};

// Keeps the adapter as long as the scene object that owns it.
class OnlineResultsHolder : public engine::Component {
    VIALMIX_TYPE(OnlineResultsHolder, engine::Component)
public:
    // Owns the adapter that AttachOnlineLeaderboardResults hands out as a raw pointer; that
    // pointer is valid only while this component lives.
    std::unique_ptr<OnlineResults> results;
};
VIALMIX_REGISTER_TYPE(OnlineResultsHolder);

// The level-end showing: the copy row floating over the list, the loading
// overlay that hides the board until the list is ready, and the conductor.
void BuildLevelEnd(engine::SceneObject* online, engine::CanvasGroup* players, engine::CanvasGroup* loading,
                   engine::RectTransform* view, engine::RectTransform* content,
                   leaderboards::LeaderboardCurrentPlayerRow* pinned) {
    // One event asset is shared by the list's helper and the pinned row's animator, so both work
    // from the same position changes.
    auto* onPositionChanged = SceneAsset<framework::PositionChangedEvent>("OnPositionChanged");
    // The holder repeats the list's anchors, pivot, position and size, so a place in the list is
    // the same place in the holder. It is a sibling of the list and not its child, so the list's
    // mask does not clip the copy row. Being made after the list and the pinned row, it is drawn
    // over both.
    engine::RectTransform* holder = kit::Node(players->Owner(), "CopyHolder", {view->anchorMin, view->anchorMax, view->pivot,
                                                                               view->AnchoredPosition(), view->sizeDelta});
    engine::SceneObject* copyObject = BuildOnlineRow(holder->Owner());
    copyObject->SetName("CopyRow");
    // The copy stays hidden until it is needed; otherwise an empty row would float over the list.
    copyObject->SetActive(false);
    auto* helper = online->AddComponent<leaderboards::LeaderboardAnimatorHelper>();
    helper->content = content;
    helper->copy = copyObject->GetComponent<leaderboards::LeaderboardRow>();
    helper->onPositionChanged = onPositionChanged;

    auto* pinnedAnimator = pinned->Owner()->AddComponent<leaderboards::LeaderboardCurrentPlayerAnimator>();
    pinnedAnimator->currentPlayerRow = pinned;
    pinnedAnimator->scoreText = pinned->parts.score;
    pinnedAnimator->onPositionChanged = onPositionChanged;

    // Over everything of the board until the list is shown.
    engine::CanvasGroup* overlay = Part(online, "LoadingOverlay");
    // The overlay comes from Part, so it starts invisible and lets input through, although its dim
    // image covers the whole board.
    kit::MakeImage(overlay->Owner(), "Dim", kit::Stretch(), "", kit::kDim);
    texts::Localize(kit::MakeText(overlay->Owner(), "Message", At({0.5f, 0.5f}, {0, 0}, {900, 200}), "leaderboard_loading", 64.f));
    (void)loading;

    auto* animator = online->AddComponent<leaderboards::LeaderboardAnimator>();
    animator->content = content;
    animator->playerList = view;
    // The same constant sets the height in BuildOnlineRow; the two must agree, or positions worked
    // out from the row height would miss the rows.
    animator->rowHeight = kLeaderboardRowHeight;
    animator->onPlayWinAnimation = SceneAsset<framework::SimpleEvent>("OnPlayWinAnimation");
    animator->leaderboardController = SceneAsset<leaderboards::LeaderboardController>("LeaderboardController");
    animator->isEndScreenLeaderboard = SceneAsset<framework::BoolVariable>("IsEndScreenLeaderboard");
    animator->isFakeLeaderboard = SceneAsset<framework::BoolVariable_Configurable>("IsFakeLeaderboard");
    animator->selectedRegion = SceneAsset<framework::IntVariable>("Leaderboard_SelectedRegion");
    animator->canvasGroup = players;
    animator->leaderboardState = SceneAsset<framework::IntVariable>("LeaderboardUIState");
    animator->onActivateLeaderboardAnimator = SceneAsset<framework::SimpleEvent>("OnActivateLeaderboardAnimator");
    animator->onLeaderboardAnimationEnd = SceneAsset<framework::SimpleEvent>("OnOnlineLeaderboardAnimationEnd");
    animator->leaderboardCaching = SceneAsset<leaderboards::LeaderboardCaching>("LeaderboardCaching");
    animator->animatorHelper = helper;
    animator->loadingCanvas2 = overlay;
    animator->pauseHandler = SceneAsset<ui::PauseHandler>("PauseHandler");
}

}  // namespace

// Puts the holder component on the owner and returns the adapter inside it. The caller must not
// delete the result or use it after the owner is destroyed.
ui::ILeaderboardResults* AttachOnlineLeaderboardResults(engine::SceneObject* owner) {
    auto* holder = owner->AddComponent<OnlineResultsHolder>();
    holder->results =
        std::make_unique<OnlineResults>(SceneAsset<leaderboards::LeaderboardController>("LeaderboardController"));
    return holder->results.get();
}

// Builds the three state groups with the loading message and the error panel already in place,
// while the players group is left empty for the caller. All three start invisible. With passive
// set they also take no input at first; without it only their alpha is changed, and the input
// settings stay at the component's defaults.
BoardStateParts BuildBoardStates(engine::SceneObject* parent, bool passive) {
    auto part = [parent, passive](const std::string& name) {
        if (passive) return Part(parent, name);
        auto* g = kit::Node(parent, name, kit::Stretch())->Owner()->AddComponent<engine::CanvasGroup>();
        g->alpha = 0.f;
        return g;
    };
    // The braces run from left to right, so the groups are created, and therefore stacked, in this
    // order, with the error on top. The order must also match the fields of BoardStateParts.
    BoardStateParts parts{part("Players"), part("Loading"), part("Error")};
    texts::Localize(kit::MakeText(parts.loading->Owner(), "Message", At({0.5f, 0.5f}, {0, 0}, {900, 200}),
                                  "leaderboard_loading", 64.f));
    engine::Image* errorPanel = kit::MakeImage(parts.error->Owner(), "Panel", At({0.5f, 0.5f}, {0, 0}, {920, 320}), "panel",
                                               kit::kWhite, true);
    // The margins leave 920 - 60 = 860 by 320 - 40 = 280 for the message, which wraps because a
    // translation can be longer than one line.
    engine::Text* errorText = kit::MakeText(errorPanel->Owner(), "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -40}},
                                            "leaderboard_error", 48.f, kit::kInk);
    errorText->horizontalOverflow = engine::HorizontalWrap::Wrap;
    texts::Localize(errorText);
    return parts;
}

// Assembles the whole board under the safe area and returns its component as the content
// interface. The returned object belongs to the scene, as a component of the "Online" node.
leaderboards::IOnlineLeaderboardContent* BuildOnlineLeaderboard(engine::SceneObject* canvas, engine::SceneObject* safe) {
    (void)canvas;
    engine::SceneObject* online = kit::Node(safe, "Online", kit::Stretch())->Owner();
    auto* board = online->AddComponent<leaderboards::UI_Leaderboard>();
    const BoardStateParts states = BuildBoardStates(online, true);
    engine::CanvasGroup* players = states.players;
    engine::CanvasGroup* loading = states.loading;
    engine::CanvasGroup* error = states.error;

    // The viewport hangs from the top edge, 220 + 20 = 240 units down to clear the header, and is
    // 980 + 40 = 1020 wide, so a row has 20 units free on each side.
    engine::RectTransform* view = kit::Node(players->Owner(), "List",
                                            {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(kHeader + 20.f)},
                                             {kRowWidth + 40.f, kListHeight}});
    view->Owner()->AddComponent<engine::RectMask2D>();
    // An invisible image that fills the viewport. The row backgrounds and icons take no raycasts,
    // so this is what a drag lands on, also in the gaps between rows.
    kit::MakeImage(view->Owner(), "Hit", kit::Stretch(), "", {1.f, 1.f, 1.f, 0.f});
    // As wide as the viewport, with its pivot on the top edge and no height yet, so it grows
    // downwards as height is added and the first row stays at the top.
    engine::RectTransform* content = kit::Node(view->Owner(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto* scrollRect = view->Owner()->AddComponent<engine::ScrollRect>();
    scrollRect->content = content;
    scrollRect->viewport = view;
    scrollRect->horizontal = false;
    auto* scroll = view->Owner()->AddComponent<leaderboards::UI_LeaderboardPlayersScroll>();
    // The function itself is handed over as the template, so the scroll can make rows when it
    // needs them instead of cloning an object in the scene.
    scroll->scrollElementTemplate = BuildOnlineRow;
    leaderboards::LeaderboardCurrentPlayerRow* pinned = BuildPinned(players->Owner());

    BuildLevelEnd(online, players, loading, view, content, pinned);

    board->leaderboardSystem = SceneAsset<leaderboards::LeaderboardSystem>("LeaderboardSystem");
    board->leaderboardSelectedTime = SceneAsset<framework::IntVariable>("Leaderboard_SelectedTime");
    board->leaderboardSelectedRegion = SceneAsset<framework::IntVariable>("Leaderboard_SelectedRegion");
    board->leaderboardData = SceneAsset<leaderboards::LeaderboardData>("LeaderboardData");
    board->refreshLeaderboardUI = SceneAsset<framework::SimpleEvent>("RefreshOnlineLeaderboardUI");
    board->leaderboardState = SceneAsset<framework::IntVariable>("LeaderboardUIState");
    // The board finds a group by its state, so a state added to the enum needs its own group here.
    // The level-end overlay is left out, as the animator controls it.
    board->states = {{State::Players, players}, {State::Loading, loading}, {State::Error, error}};
    board->leaderboardPlayersScroll = scroll;
    board->leaderboardCurrentPlayer = pinned;
    return board;
}

}  // namespace app
