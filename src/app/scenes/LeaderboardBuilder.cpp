/*
 * Assembles the leaderboard screen on one canvas: header, top three, recycled list, pinned row of
 * the player, and the parts used at a level end. BuildLeaderboard lays out the pieces, gives
 * FakeUiLeaderboard its references, and calls BuildAnimator last, since that finds earlier pieces
 * by name or component. The rows, board and animation components share one FakeLeaderboardCaching
 * asset and are tied together by event and variable assets looked up by name. An online
 * leaderboard is built into the same canvas, and one view component holds both boards for the
 * normal and popup states.
 */
#include "app/scenes/LeaderboardBuilder.h"

#include <cmath>

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/OnlineLeaderboardBuilder.h"
#include "app/scenes/SafeAreaBuilder.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/BoolEvent.h"
#include "framework/events/FakePositionChangedEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/simulated/ButtonsAnimator.h"
#include "leaderboards/simulated/FakeDoubleButton.h"
#include "leaderboards/simulated/FakeLeaderboardAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardAnimatorHelper.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerRow.h"
#include "leaderboards/simulated/FakeLeaderboardPrizeController.h"
#include "leaderboards/simulated/FakeLeaderboardRow.h"
#include "leaderboards/simulated/FakeLeaderboardScroll.h"
#include "leaderboards/simulated/FakeLeaderboardTimeDisplayer.h"
#include "leaderboards/simulated/FakeLeaderboardTimer.h"
#include "leaderboards/simulated/FakeUiLeaderboard.h"
#include "leaderboards/simulated/FakeUserDisplayer.h"
#include "leaderboards/simulated/ParticlesEffect.h"
#include "leaderboards/simulated/ScalerEffect.h"
#include "leaderboards/simulated/UI_LeaderboardBehaviourEnhanced.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/NoRewardedDisable.h"
#include "monetization/ads/RewardedAdManager.h"
#include "monetization/audio/AudioData.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/TextElement.h"

namespace app {
namespace {

using kit::At;
using State = leaderboards::FakeUiLeaderboard::LeaderboardState;

// Vertical plan in units of the 1920-high reference: header 220, top three 330, gap 20, list,
// pinned row 180, spare 50. That leaves 1120 for kListHeight, so raising one of these heights
// shortens the list by the same amount.
constexpr float kHeader = 220.f;
constexpr float kTopHeight = 330.f;
constexpr float kPinnedHeight = 180.f;
constexpr float kRowWidth = 980.f;
// What the reference height leaves between the top three and the pinned row,
// less a little: a list a few rows and a half high is trimmed to whole rows
// at the first level end (never grown over the pinned row).
constexpr float kListHeight = 1920.f - kHeader - kTopHeight - 20.f - kPinnedHeight - 50.f;
// The loading overlay of the level-end showing lies over the board.
constexpr int kLoadingOverlayOrder = 24;
// The first three are picked by place in BuildTopThree, so their order matters and there must be
// at least three. Rows get the whole list.
const std::vector<std::string> kFrames = {"flag_holder_1", "flag_holder_2", "flag_holder_3", "flag_holder"};

// The time left as the displayer writes it.
class LeaderboardTimeText : public ui::TextElement {
    // Adds nothing to TextElement but a registered type of its own, which BuildHeader puts beside
    // the Text it serves.
    VIALMIX_TYPE(LeaderboardTimeText, ui::TextElement)
};
VIALMIX_REGISTER_TYPE(LeaderboardTimeText);

// Rows, pinned row, board and animators all get this one asset here, so they work on the same
// shared state.
leaderboards::FakeLeaderboardCaching* Store() {
    return SceneAsset<leaderboards::FakeLeaderboardCaching>("FakeLeaderboardCaching");
}

// With rich text off, player names that pass through here are shown literally: markup in a name
// appears as plain characters and can't change the look of a row.
engine::Text* InkText(engine::SceneObject* parent, const std::string& name, const kit::Place& place, float size,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Text* t = kit::MakeText(parent, name, place, "", size, kit::kInk, alignment);
    t->richText = false;
    return t;
}

// Medals for places 1 to 3 (their number fixed) and the disc of every lower
// place, which holds the rank text; all start hidden but the last.
struct RankIcons {
    std::vector<engine::Handle<engine::SceneObject>> icons;
    engine::Text* lowerRank = nullptr;
};
// Builds indexes 0 to 2 as medals and index 3 as the general disc. For i = 0 that gives "Rank1"
// with sprite "rank_medal_1", text 1, inactive; for i = 3 it gives "RankGeneral" with text 4,
// active, its text returned as lowerRank. So a row not yet filled shows a disc with a 4.
RankIcons BuildRankIcons(engine::SceneObject* parent, engine::Vec2 at, float size) {
    RankIcons out;
    for (int i = 0; i < 4; ++i) {
        const bool general = i == 3;
        engine::Image* icon = kit::MakeImage(parent, general ? "RankGeneral" : "Rank" + std::to_string(i + 1),
                                             At({0, 0.5f}, at, {size, size}),
                                             general ? "rank_general" : "rank_medal_" + std::to_string(i + 1));
        icon->raycastTarget = false;
        engine::Text* number = InkText(icon->Owner(), "Text", kit::Stretch(), size * 0.42f);
        number->text = std::to_string(i + 1);
        icon->Owner()->SetActive(general);
        out.icons.emplace_back(icon->Owner());
        if (general) out.lowerRank = number;
    }
    return out;
}

struct FlagParts {
    engine::Image* holder = nullptr;
    engine::Image* flag = nullptr;
    engine::Text* code = nullptr;
};
// The flag is a fixed 96 by 64, centred in its holder. Both callers use a holder of 112 by 80,
// which leaves a frame of 8 on each side; another holder size changes that frame, not the flag.
FlagParts BuildFlag(engine::SceneObject* parent, const kit::Place& place) {
    FlagParts out;
    out.holder = kit::MakeImage(parent, "FlagHolder", place, "flag_holder");
    out.holder->raycastTarget = false;
    out.flag = kit::MakeImage(out.holder->Owner(), "Flag", At({0.5f, 0.5f}, {0, 0}, {96, 64}), "flag_default");
    out.flag->raycastTarget = false;
    // A child of the flag image, so it moves and hides with the flag.
    out.code = kit::MakeText(out.flag->Owner(), "Code", kit::Stretch(), "", 30.f);
    return out;
}

// What a list row and the pinned row show alike: rank, flag, avatar, name
// and score, in one line.
struct RowContent {
    RankIcons icons;
    FlagParts flag;
    engine::Image* avatar = nullptr;
    engine::Text* name = nullptr;
    engine::Text* score = nullptr;
};

// Rank, flag, avatar and name are placed from the left edge, the score from the right, so a change
// of the row's width moves just the score. In a row 980 wide the score box runs from 760 to 940.
// The avatar sprite is a starting picture and differs between the list rows and the pinned row.
RowContent BuildRowContent(engine::SceneObject* o, const char* avatarSprite) {
    RowContent c;
    c.icons = BuildRankIcons(o, {80, 0}, 100.f);
    c.flag = BuildFlag(o, At({0, 0.5f}, {215, 0}, {112, 80}));
    c.avatar = kit::MakeImage(o, "Avatar", At({0, 0.5f}, {340, 0}, {96, 96}), avatarSprite);
    c.avatar->raycastTarget = false;
    c.name = InkText(o, "Name", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {405, 0}, {360, 80}}, 46.f,
                     engine::TextAnchor::MiddleLeft);
    c.score = InkText(o, "Score", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {180, 80}}, 46.f,
                      engine::TextAnchor::MiddleRight);
    return c;
}

// One row of the list (also the copy row): anchored at the top centre of
// the content, so the recycler lays the rows out from the top.
engine::SceneObject* BuildRow(engine::SceneObject* parent) {
    // Matches the scroll's template signature: each call must return a new, complete row, since
    // the recycler uses it for its pool and BuildLevelEndParts for the copy row.
    engine::RectTransform* rect = kit::Node(parent, "Row", At({0.5f, 1.f}, {0, 0}, {kRowWidth, kLeaderboardRowHeight}));
    engine::SceneObject* o = rect->Owner();
    // Drawn 8 narrower and 12 less high than the row: 4 free at each side, 6 above and below,
    // hence a gap of 12 between neighbouring rows.
    engine::Image* back = kit::MakeImage(o, "Background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -12}}, "panel",
                                         kit::kWhite, true);
    // Touches go on to the list's own hit area, so a drag can begin on a row.
    back->raycastTarget = false;
    auto* row = o->AddComponent<leaderboards::FakeLeaderboardRow>();
    RowContent content = BuildRowContent(o, "avatar_8");
    const RankIcons& icons = content.icons;
    const FlagParts& flag = content.flag;
    engine::Image* avatar = content.avatar;
    engine::Text* name = content.name;
    engine::Text* score = content.score;
    row->rankIcons = icons.icons;
    row->lowerRankText = icons.lowerRank;
    row->playerName = name;
    row->score = score;
    row->background = back;
    row->avatar = avatar;
    row->flag = flag.flag;
    row->flagCode = flag.code;
    row->flagHolder = flag.holder;
    row->flagHolderSprites = kFrames;
    row->defaultFlag = "flag_default";
    row->highlightBackground = "leaderboard_highlight";
    row->leaderboardCaching = Store();
    row->isLevelEndLeaderboard = SceneAsset<framework::BoolVariable>("IsEndScreenLeaderboard");
    return o;
}

void BuildHeader(engine::SceneObject* safe, const LeaderboardParts& p) {
    engine::RectTransform* header = kit::Node(safe, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeader}});
    engine::Image* back = kit::MakeImage(header->Owner(), "HeaderBack", kit::Stretch(), "panel_header", kit::kWhite, true);
    // Just the backdrop goes into the inset; the title, time and button stay within the safe-area
    // content.
    StretchIntoInset(back->GetRectTransform(), true);
    texts::Localize(kit::MakeText(header->Owner(), "Title", At({0.5f, 0.5f}, {0, 30}, {600, 110}), "leaderboard_title", 76.f));
    // Label and time meet around the centre: the label's box runs from -315 to -15, right-aligned,
    // and the time's from 15 to 315, left-aligned. A longer translation grows to the left, away
    // from the time.
    texts::Localize(kit::MakeText(header->Owner(), "TimeLabel", At({0.5f, 0.5f}, {-165, -60}, {300, 60}),
                                  "leaderboard_time_left", 40.f, kit::kWhite, engine::TextAnchor::MiddleRight, false));
    engine::Text* left = kit::MakeText(header->Owner(), "TimeLeft", At({0.5f, 0.5f}, {165, -60}, {300, 60}), "", 40.f,
                                       kit::kWhite, engine::TextAnchor::MiddleLeft);
    auto* shown = left->Owner()->AddComponent<LeaderboardTimeText>();
    auto* time = left->Owner()->AddComponent<leaderboards::FakeLeaderboardTimeDisplayer>();
    time->currentEventDuration = SceneAsset<framework::IntVariable>("PlayerData_LeaderboardEventDuration");
    time->remainingTime = shown;
    time->timer = SceneAsset<leaderboards::FakeLeaderboardTimer>("FakeLeaderboardTimer");
    time->localizationSystem = texts::Service();

    engine::Button* home = kit::MakeRoundButton(header->Owner(), "BackButton", At({0, 0.5f}, {120, 0}, {150, 150}),
                                                "button_home", "glyph_home");
    // Copied into a local so that the listener captures the pointer by value; p is a reference to
    // the caller's struct and may be gone when the button is clicked.
    ui::UISystem* system = p.uiSystem;
    home->onClick.AddPersistentListener([system] {
        if (system) system->OnBack_Screen();
    });
    // Hands the home button to the back-key controller, so the key does what a click does.
    auto* key = home->Owner()->AddComponent<ui::BackButtonObject>();
    key->controller = p.backButtons;
    key->SetButton(home);
}

// The leader in the middle and higher, second on the left, third on the right.
std::vector<engine::Handle<leaderboards::FakeUserDisplayer>> BuildTopThree(engine::SceneObject* players,
                                                                           leaderboards::FakeUiLeaderboard* board) {
    std::vector<engine::Handle<leaderboards::FakeUserDisplayer>> out;
    engine::RectTransform* top = kit::Node(players, "Top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -kHeader - 10}, {0, kTopHeight}});
    // Cards are 320 wide with centres 340 apart, which leaves gaps of 20 and a total width of
    // 1000. The leader's centre is 30 higher than the others'.
    const float xs[] = {0.f, -340.f, 340.f};
    const float ys[] = {20.f, -10.f, -10.f};
    for (int r = 0; r < 3; ++r) {
        const std::string n = std::to_string(r + 1);
        engine::Image* card = kit::MakeImage(top->Owner(), "Place" + n, At({0.5f, 0.5f}, {xs[r], ys[r]}, {320, 300}),
                                             "panel", kit::kWhite, true);
        card->raycastTarget = false;
        engine::Image* medal = kit::MakeImage(card->Owner(), "Medal", At({0.5f, 0.5f}, {0, 92}, {90, 90}), "rank_medal_" + n);
        medal->raycastTarget = false;
        InkText(medal->Owner(), "Text", kit::Stretch(), 42.f)->text = n;
        FlagParts flag = BuildFlag(card->Owner(), At({0.5f, 0.5f}, {0, 8}, {112, 80}));
        // Replaces the plain holder that BuildFlag sets with the frame of this place.
        flag.holder->sprite = kFrames[static_cast<std::size_t>(r)];
        // Well inside the card (small windows draw small text a little wider).
        engine::Text* name = InkText(card->Owner(), "Name", At({0.5f, 0.5f}, {0, -72}, {220, 50}), 34.f);
        auto* displayer = card->Owner()->AddComponent<leaderboards::FakeUserDisplayer>();
        // Zero-based, unlike the names and medals: the leader has rank 0, "Place1" and
        // "rank_medal_1". Displayers are appended in this order, so the index in the result equals
        // the rank.
        displayer->rank = r;
        displayer->flagIcon = flag.flag;
        displayer->flagCode = flag.code;
        displayer->usernameText = name;
        displayer->onLeaderboardNameChanged = SceneAsset<framework::SimpleEvent>("OnLeaderboardNameChanged");
        displayer->onLeadersUpdate = SceneAsset<framework::SimpleEvent>("OnLeadersUpdate");
        displayer->leaderboard = board;
        out.emplace_back(displayer);
    }
    return out;
}

// The row is 150 high and starts 20 above the bottom, so it ends at 170, inside the 180 kept for
// it.
leaderboards::FakeLeaderboardCurrentPlayerRow* BuildPinnedRow(engine::SceneObject* players) {
    engine::RectTransform* rect = kit::Node(players, "CurrentPlayer", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {kRowWidth, kPinnedHeight - 30}});
    engine::SceneObject* o = rect->Owner();
    engine::Image* back = kit::MakeImage(o, "Background", kit::Stretch(), "leaderboard_highlight", kit::kWhite, true);
    // Off for now; BuildAnimator turns it on when it makes the row a button.
    back->raycastTarget = false;
    auto* row = o->AddComponent<leaderboards::FakeLeaderboardCurrentPlayerRow>();
    RowContent content = BuildRowContent(o, "avatar_1");
    const RankIcons& icons = content.icons;
    const FlagParts& flag = content.flag;
    engine::Image* avatar = content.avatar;
    engine::Text* name = content.name;
    engine::Text* score = content.score;
    row->rankIcons = icons.icons;
    row->lowerRankText = icons.lowerRank;
    row->playerName = name;
    row->score = score;
    row->avatar = avatar;
    row->flag = flag.flag;
    row->flagCode = flag.code;
    row->flagHolder = flag.holder;
    row->flagHoldersSprites = kFrames;
    row->leaderboardCaching = Store();
    auto* animator = o->AddComponent<leaderboards::FakeLeaderboardCurrentPlayerAnimator>();
    animator->currentPlayerRow = row;
    animator->scoreText = score;
    // The level-end helper holds this same event, so one position change reaches both.
    animator->onPositionChanged = SceneAsset<framework::FakePositionChangedEvent>("OnFakePositionChanged");
    return row;
}

// Everything is emitted at once: a single burst of count at time 0 and no steady rate. It neither
// loops nor starts by itself, so its owner has to play it. At speed 420 for a lifetime of 0.6 a
// dot would fly 252 units if gravity did not act.
engine::ParticleSystem* BuildBurst(engine::SceneObject* parent, const std::string& name, engine::Color colour, int count) {
    engine::SceneObject* o = kit::Node(parent, name, At({0.5f, 0.5f}, {0, 0}, {10, 10}))->Owner();
    auto* particles = o->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.4f;
    particles->main.startLifetime = 0.6f;
    particles->main.startSpeed = 420.f;
    particles->main.startSize = 22.f;
    particles->main.startColor = colour;
    particles->main.gravity = 600.f;
    particles->emission.rateOverTime = 0.f;
    particles->emission.bursts.push_back({0.f, count});
    particles->shape.radius = 40.f;
    particles->texture = "particle_dot";
    return particles;
}

// The level-end parts, placed hidden: the level-end conductor plays them.
void BuildLevelEndParts(engine::SceneObject* players, engine::RectTransform* view, engine::RectTransform* content,
                        leaderboards::FakeLeaderboardCurrentPlayerRow* pinned, leaderboards::FakeLeaderboardScroll* scroll,
                        engine::SceneObject* canvas, engine::SceneObject* safe, const LeaderboardParts& p) {
    // The copy row floats over the list without being one of its rows.
    engine::RectTransform* holder = kit::Node(players, "CopyHolder", {view->anchorMin, view->anchorMax, view->pivot,
                                                                      view->AnchoredPosition(), view->sizeDelta});
    // Made by the same function as the list's rows, so it looks like one of them. Its holder
    // repeats the list view's rectangle, so both share one frame of reference, but it isn't under
    // the list's mask and the copy isn't clipped at the list's edges.
    engine::SceneObject* copyObject = BuildRow(holder->Owner());
    copyObject->SetName("CopyRow");
    auto* copy = copyObject->GetComponent<leaderboards::FakeLeaderboardRow>();
    copyObject->SetActive(false);
    // Starts transparent and 1 by 1, so nothing of it is seen until it is changed.
    engine::Image* copyBackground = kit::MakeImage(players, "CopyBackground", At({0, 0}, {0, 0}, {1, 1}),
                                                   "leaderboard_highlight", {1, 1, 1, 0});
    copyBackground->raycastTarget = false;

    engine::ParticleSystem* punch = BuildBurst(view->Owner(), "PunchEffect", {1.f, 0.85f, 0.3f, 1.f}, 18);
    engine::ParticleSystem* climb = BuildBurst(players, "ClimbParticles", {0.55f, 0.9f, 1.f, 1.f}, 26);
    auto* particles = players->AddComponent<leaderboards::ParticlesEffect>();
    particles->particles = {climb};
    particles->levelManager = SceneAsset<gameplay::LevelManager>("LevelManager");

    // Placed on the canvas object because BuildAnimator fetches it from there.
    auto* helper = canvas->AddComponent<leaderboards::FakeLeaderboardAnimatorHelper>();
    helper->copyBackground = copyBackground;
    helper->playerList = view;
    helper->currentPlayerRow = pinned->GetComponent<engine::RectTransform>();
    helper->content = content;
    helper->copy = copy;
    helper->onPositionChanged = SceneAsset<framework::FakePositionChangedEvent>("OnFakePositionChanged");
    helper->fakeLeaderboardCurrentPlayerAnimator = pinned->GetComponent<leaderboards::FakeLeaderboardCurrentPlayerAnimator>();
    helper->leaderboardCaching = Store();
    helper->particlesEffect = particles;
    helper->leaderboardScroll = scroll;
    helper->punchEffect = punch;
    helper->onScaleItems = SceneAsset<framework::SimpleEvent>("OnLeaderboardScaleItems");
    helper->onUnscaleItems = SceneAsset<framework::SimpleEvent>("OnLeaderboardUnscaleItems");
    helper->onLeadersUpdate = SceneAsset<framework::SimpleEvent>("OnLeadersUpdate");
    // The pinned row grows while the copy lifts and settles back with it.
    auto* scaler = pinned->Owner()->AddComponent<leaderboards::ScalerEffect>();
    // Taken from the helper so that both sides are bound to the same two events. The scale of 1.05
    // turns the row's width of 980 into 1029.
    scaler->onScaleEffect = helper->onScaleItems;
    scaler->onUnscaleEffect = helper->onUnscaleItems;
    scaler->scale = 1.05f;
    scaler->duration = 0.25f;

    // The first-place reward: shown by the level-end conductor while the player leads.
    engine::Image* reward = kit::MakeImage(players, "RewardsPanel", At({0.5f, 0}, {0, kPinnedHeight + 40}, {520, 110}),
                                           "panel", kit::kWhite, true);
    engine::Text* label = InkText(reward->Owner(), "Label", {{0, 0}, {0.6f, 1}, {0, 0.5f}, {30, 0}, {0, 0}}, 40.f,
                                  engine::TextAnchor::MiddleLeft);
    // The text has to hold the key before Localize is called, which gets no other argument to find
    // it.
    label->text = "leaderboard_top_prize";
    texts::Localize(label);
    kit::MakeImage(reward->Owner(), "Coin", At({1, 0.5f}, {-170, 0}, {70, 70}), "coin");
    engine::Text* amount = InkText(reward->Owner(), "Amount", At({1, 0.5f}, {-75, 0}, {110, 70}), 44.f);
    // Ranks count from 0, so this is the first place. Without the asset or a prize the amount
    // stays blank while the coin is still there.
    if (auto* prizes = SceneAsset<leaderboards::FakeLeaderboardPrizeController>("FakeLeaderboardPrizeController"))
        if (const auto first = prizes->GetPrizeForRank(0)) amount->text = std::to_string(first->coins);
    reward->Owner()->SetActive(false);

    // Outside the players' part: a list in Error still offers the next level.
    engine::RectTransform* bar = kit::Node(safe, "LevelEndButtons", At({0.5f, 0}, {0, kPinnedHeight + 220}, {1000, 10}));
    engine::Button* twice = kit::MakeLabelButton(bar->Owner(), "DoubleButton", At({0.5f, 0.5f}, {0, 0}, {440, 170}),
                                                 "button_orange", "leaderboard_double", 64.f);
    engine::Button* next = kit::MakeLabelButton(bar->Owner(), "NextLevelButton", At({0.5f, 0.5f}, {0, 0}, {440, 170}),
                                                "button_green", "leaderboard_next_level", 64.f);
    for (engine::Button* b : {twice, next}) {
        texts::Localize(b->Owner()->FindChild("Label")->GetComponent<engine::Text>());
        // Three things hold the buttons back until the level end: they are not interactable, their
        // scale is zero, and their bar is inactive.
        b->interactable = false;
        b->Owner()->transform.SetLocalScale({0.f, 0.f, 0.f});
    }
    // Off until the level end shows them; nothing of them is drawn meanwhile.
    bar->Owner()->SetActive(false);
    // Added after the bar is switched off, so its fields, including the two hooks, are filled
    // before it first runs.
    auto* buttons = bar->Owner()->AddComponent<leaderboards::ButtonsAnimator>();
    buttons->duration = 0.35f;
    buttons->doubleButton = twice;
    buttons->nextLevelButton = next;
    buttons->onButtonsStateChanged = SceneAsset<framework::BoolEvent>("OnLeaderboardButtonsStateChanged");
    buttons->levelManager = SceneAsset<gameplay::LevelManager>("LevelManager");
    engine::Handle<monetization::AdsSystem> ads(SceneAsset<monetization::AdsSystem>("AdsSystem"));
    // Asked anew at each call, as an ad can become ready or be used up meanwhile. No ads system
    // means not ready.
    buttons->isRewardedReady = [ads] {
        monetization::AdsSystem* system = ads.Get();
        return system && system->rewardedAds.IsReady();
    };
    // The double is offered only while an ad can pay for it.
    auto* noAd = bar->Owner()->AddComponent<monetization::NoRewardedDisable>();
    noAd->adsSystem = ads.Get();
    noAd->obj = engine::Handle<engine::SceneObject>(twice->Owner());
    auto* doubler = twice->Owner()->AddComponent<leaderboards::FakeDoubleButton>();
    doubler->SetButton(twice);
    doubler->controller = SceneAsset<leaderboards::FakeLeaderboardController>("FakeLeaderboardController");
    doubler->levelManager = buttons->levelManager;
    doubler->rewardedAdManager = SceneAsset<monetization::RewardedAdManager>("RewardedAdManager");
    doubler->onButtonsStateChanged = buttons->onButtonsStateChanged;
    doubler->nextLevelButton = next;
    // The gameplay canvas must be built before the leaderboard. If a name in the path
    // GameplayCanvas, Safe, TopBar isn't found, the double button is left without a bar.
    if (engine::SceneObject* gameplay = p.uiRoot->FindChild("GameplayCanvas"))
        if (engine::SceneObject* hud = gameplay->FindChild("Safe")) doubler->topNavBar = hud->FindChild("TopBar");
    // The animator asks the double button itself whether it may be enabled; with the button gone
    // the answer is no.
    engine::Handle<leaderboards::FakeDoubleButton> offer(doubler);
    buttons->canEnableButton = [offer] { return offer && offer->CanEnableButton(); };
    // The back key goes on to the next level once that is offered.
    auto* key = next->Owner()->AddComponent<ui::BackButtonObject>();
    key->controller = p.backButtons;
    key->SetButton(next);
}

// The cover of the board while a level-end showing waits for the list: its
// own layer over the board, catching touches while it is up.
engine::CanvasGroup* BuildLoadingOverlay(engine::SceneObject* canvas) {
    // Its order of 24 is one above the board's 23. Canvas, raycaster and group are separate
    // switches and all start off, so whoever shows the overlay has to set all three: with just the
    // canvas on, the alpha of 0 still keeps it invisible.
    engine::SceneObject* o = kit::Node(canvas, "LoadingOverlay", kit::Stretch())->Owner();
    auto* layer = o->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kLoadingOverlayOrder;
    layer->SetEnabled(false);
    o->AddComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    auto* group = o->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;
    group->blocksRaycasts = group->interactable = false;
    kit::MakeImage(o, "Back", kit::Stretch(), "bg_dusk");
    texts::Localize(kit::MakeText(o, "Message", At({0.5f, 0.5f}, {0, 0}, {900, 200}), "leaderboard_loading", 64.f));
    return group;
}

monetization::AudioData* Sound(const char* name) { return SceneAsset<monetization::AudioData>(name); }

void BuildAnimator(engine::SceneObject* c, engine::SceneObject* safe, leaderboards::FakeUiLeaderboard* board,
                   engine::RectTransform* view, engine::RectTransform* content,
                   leaderboards::FakeLeaderboardCurrentPlayerRow* pinned, const LeaderboardParts& p) {
    // Depends on what ran before: the Players node, the helper, buttons and reward panel from
    // BuildLevelEndParts, and the header. Called earlier, these lookups would find nothing.
    engine::SceneObject* players = safe->FindChild("Players");
    auto* a = c->AddComponent<leaderboards::FakeLeaderboardAnimator>();
    a->onActivateLeaderboardAnimator = SceneAsset<framework::SimpleEvent>("OnActivateLeaderboardAnimator");
    a->onLeaderboardAnimationEnd = SceneAsset<framework::SimpleEvent>("OnLeaderboardAnimationEnd");
    a->refreshLeaderboardUI = SceneAsset<framework::SimpleEvent>("RefreshLeaderboardUI");
    a->shouldPlayLeaderboard = SceneAsset<framework::BoolVariable>("ShouldPlayLeaderboard");
    a->isEndScreenLeaderboard = SceneAsset<framework::BoolVariable>("IsEndScreenLeaderboard");
    a->isFakeLeaderboard = SceneAsset<framework::BoolVariable_Configurable>("IsFakeLeaderboard");
    a->showForNoReasonLeaderboardDuration = SceneAsset<framework::IntVariable>("ShowForNoReasonLeaderboardDuration");
    a->leaderboardState = board->leaderboardState;
    a->leaderboardController = SceneAsset<leaderboards::FakeLeaderboardController>("FakeLeaderboardController");
    a->leaderboardCaching = Store();
    a->animatorHelper = c->GetComponent<leaderboards::FakeLeaderboardAnimatorHelper>();
    a->uiSystem = p.uiSystem;
    a->levelManager = SceneAsset<gameplay::LevelManager>("LevelManager");
    a->currentPlayerHolder = pinned->Owner();
    // Markers on the view's top and bottom edges. They are children of the view, not of the
    // content, so scrolling doesn't move them.
    a->topPosition = kit::Node(view->Owner(), "TopMarker", At({0.5f, 1.f}, {0, 0}, {1, 1}));
    a->bottomPosition = kit::Node(view->Owner(), "BottomMarker", At({0.5f, 0.f}, {0, 0}, {1, 1}));
    a->containerMiddle = view;
    a->mask = view;
    a->content = content;
    a->playerList = view;
    // This is the empty RowMeasure rectangle, which has a row's size but none of its parts.
    a->itemTemplate = board->fakeLeaderboardRow;
    // The rows and the pinned row get groups of their own, so one can be faded or blocked while
    // the other stays as it is.
    a->canvasPlayers = content->Owner()->AddComponent<engine::CanvasGroup>();
    engine::CanvasGroup* overlay = BuildLoadingOverlay(c);
    a->loadingImage = overlay;
    a->loadingCanvas2 = overlay->GetComponent<engine::Canvas>();
    a->graphicRaycaster = overlay->GetComponent<engine::GraphicRaycaster>();
    a->currentPlayerCanvas = pinned->Owner()->AddComponent<engine::CanvasGroup>();
    // In spite of the field's name this is a CanvasGroup, not a raycaster.
    a->playerListGraphicRaycaster = view->Owner()->AddComponent<engine::CanvasGroup>();
    a->buttonsAnimator = safe->FindChild("LevelEndButtons")->GetComponent<leaderboards::ButtonsAnimator>();
    a->ui = {safe->FindChild("Header")};
    a->rewardsPanel = players->FindChild("RewardsPanel");
    a->scrollStep = Sound("Audio_LeaderboardScrollStep");
    a->retractSound = Sound("Audio_LeaderboardRetract");
    a->scrollRect = board->scrollRect;
    // The pinned row scrolls the list to the player.
    engine::Image* back = pinned->Owner()->FindChild("Background")->GetComponent<engine::Image>();
    // The button needs a graphic that takes touches, so this undoes the setting from
    // BuildPinnedRow.
    back->raycastTarget = true;
    auto* toMe = pinned->Owner()->AddComponent<engine::Button>();
    toMe->targetGraphic = back;
    engine::Handle<leaderboards::FakeLeaderboardAnimator> animator(a);
    toMe->onClick.AddPersistentListener([animator] {
        if (auto* self = animator.Get()) self->GoToMyPosition();
    });
    a->currentPlayerButton = toMe;
    // Closes the loop: the double button was made before the animator existed and gets it now.
    if (auto* doubler = safe->FindChild("LevelEndButtons")->FindChild("DoubleButton")->GetComponent<leaderboards::FakeDoubleButton>())
        doubler->animator = a;
}

}  // namespace

engine::SceneObject* BuildLeaderboard(const LeaderboardParts& p) {
    engine::Canvas* canvas = kit::MakeCanvas(p.uiRoot, "LeaderboardCanvas", 23);
    engine::SceneObject* c = canvas->Owner();
    kit::MakeImage(c, "Background", kit::Stretch(), "bg_dusk");
    engine::SceneObject* safe = SafeContent(c);
    auto* board = c->AddComponent<leaderboards::FakeUiLeaderboard>();

    // Three groups, one for each state of the list; the board pairs them with the values of its
    // state variable below.
    const BoardStateParts states = BuildBoardStates(safe, false);
    engine::CanvasGroup* players = states.players;
    engine::CanvasGroup* loading = states.loading;
    engine::CanvasGroup* error = states.error;

    std::vector<engine::Handle<leaderboards::FakeUserDisplayer>> top = BuildTopThree(players->Owner(), board);
    // A fixed height (the reference layout always fits the canvas): the list
    // measures its viewport when it starts, before any layout pass.
    engine::RectTransform* view = kit::Node(players->Owner(), "List",
                                            {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(kHeader + kTopHeight + 20.f)},
                                             {kRowWidth + 40.f, kListHeight}});
    // Cuts off rows that scroll beyond the list's rectangle.
    view->Owner()->AddComponent<engine::RectMask2D>();
    // An invisible image over the view's whole area gives drags something to hit, as the rows'
    // backgrounds take no touches.
    kit::MakeImage(view->Owner(), "Hit", kit::Stretch(), "", {1.f, 1.f, 1.f, 0.f});
    // Starts with no height and its pivot at the top, so height added for more rows extends it
    // downwards.
    engine::RectTransform* content = kit::Node(view->Owner(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto* scrollRect = view->Owner()->AddComponent<engine::ScrollRect>();
    scrollRect->content = content;
    scrollRect->viewport = view;
    scrollRect->horizontal = false;
    auto* scroll = view->Owner()->AddComponent<leaderboards::FakeLeaderboardScroll>();
    scroll->scrollElementTemplate = BuildRow;
    // The recycler keeps its pool from a quarter of the pool's height above
    // the content's top to three quarters below, less the end space; a
    // quarter of the pool lets the rows cover the viewport from the top and
    // leaves that much room after the last entry.
    const float pool = std::ceil(kListHeight / kLeaderboardRowHeight) + 1.f;
    // If rows were 140 high, 1120 / 140 + 1 would give a pool of 9, and the end space would be 140
    // * 9 * 0.25 = 315.
    scroll->endSpacing = kLeaderboardRowHeight * pool * 0.25f;
    leaderboards::FakeLeaderboardCurrentPlayerRow* pinned = BuildPinnedRow(players->Owner());
    BuildLevelEndParts(players->Owner(), view, content, pinned, scroll, c, safe, p);
    BuildHeader(safe, p);

    board->refreshLeaderboardUI = SceneAsset<framework::SimpleEvent>("RefreshLeaderboardUI");
    board->leaderboardState = SceneAsset<framework::IntVariable>("FakeLeaderboardUIState");
    board->states = {{State::Players, players}, {State::Loading, loading}, {State::Error, error}};
    board->leaderboardCurrentPlayer = pinned;
    board->userDisplayer = top;
    board->leaderboardCaching = Store();
    board->leaderboardScroll = scroll;
    board->scrollRect = scrollRect;
    board->content = content;
    // Measures one row, for the list's start a quarter row down.
    board->fakeLeaderboardRow = kit::Node(view->Owner(), "RowMeasure", At({0.5f, 1.f}, {0, 0}, {kRowWidth, kLeaderboardRowHeight}));
    // Tied to the Players state, so the list is made scrollable once there are players to show.
    // The board stores this function itself, hence the handle instead of a raw or owning pointer.
    board->events = {{State::Players, [board = engine::Handle<leaderboards::FakeUiLeaderboard>(board)] {
                          if (auto* b = board.Get()) b->EnableScrollRect();
                      }}};

    auto* view3 = c->AddComponent<leaderboards::UI_LeaderboardBehaviourEnhanced>();
    view3->uiSystem = p.uiSystem;
    view3->leaderboardNormalState = SceneAsset<ui::UIStateBase>("FakeLeaderboardState");
    view3->leaderboardPopupState = SceneAsset<ui::UIStateBase>("FakeLeaderboardPopupState");
    // Full screen and popup are two states of the same canvas; either one brings it up.
    view3->activeStates = {view3->leaderboardNormalState, view3->leaderboardPopupState};
    view3->isEndScreenLeaderboard = SceneAsset<framework::BoolVariable>("IsEndScreenLeaderboard");
    view3->isFakeLeaderboard = SceneAsset<framework::BoolVariable_Configurable>("IsFakeLeaderboard");
    // Takes the board component, whereas the controller fields of the double button and the
    // animator take the FakeLeaderboardController asset.
    view3->fakeLeaderboardController = board;
    view3->uiLeaderboard = BuildOnlineLeaderboard(c, safe);
    // Must follow the assignments above, because it copies leaderboardState, fakeLeaderboardRow
    // and scrollRect from the board.
    BuildAnimator(c, safe, board, view, content, pinned, p);
    return c;
}

}  // namespace app
