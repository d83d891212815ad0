/*
 * Builds the win screen's canvas and wires its separate animators to one WinScreenAnimator on the
 * shell object. Each Build function makes the objects of one part, adds the component that
 * animates them and returns it, so that BuildWinScreen can pass it on to the layout switch, the
 * leaderboard fade and the main animator. The chest and the simulated board are reached through
 * small adapters, which a component on the shell owns and the animators only borrow. Shared
 * variables and events are looked up by name, so parts that use the same name work on the same
 * asset. The hand-over to the simulated board comes last, as it changes parts that must already be
 * complete.
 */
#include "app/scenes/WinScreenBuilder.h"

#include <memory>

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/OnlineLeaderboardBuilder.h"
#include "app/scenes/PrizeViewBuilder.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "economy/rewards/WinChestHandler.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RectMask2D.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/simulated/FakeLeaderboardAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/InterstitialDisplayer.h"
#include "monetization/audio/AudioData.h"
#include "monetization/audio/PerformanceAdjustmentComponent.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"
#include "ui/animation/ProgressBar.h"
#include "ui/shell/PauseHandler.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/UIBehaviour.h"
#include "ui/winscreen/LeaderboardAnimator.h"
#include "ui/winscreen/NextLevelButtonAnimator.h"
#include "ui/winscreen/RewardGiver.h"
#include "ui/winscreen/RewardProgressAnimator.h"
#include "ui/winscreen/RewardsAnimator.h"
#include "ui/winscreen/StarsAnimator.h"
#include "ui/winscreen/StripAnimator.h"
#include "ui/winscreen/TitleAnimator.h"
#include "ui/winscreen/WinScreenAdjuster.h"
#include "ui/winscreen/WinScreenAnimator.h"

namespace app {
namespace {

using kit::At;
using engine::Vec2;

// A short form of SceneAsset for the many lookups below.
template <class T>
T* Get(const std::string& name) {
    return SceneAsset<T>(name);
}

// The chest as the chest bar reads it. Opening it hands the prize to the
// chest screen, which credits it and raises the collected event.
class ChestAdapter : public ui::IChestProgress {
public:
    // The handler is borrowed and may be null; each method below has an answer for that case.
    explicit ChestAdapter(economy::WinChestHandler* chest) : chest_(chest) {}
    int Progress() const override {
        return chest_ && chest_->progressVariable ? chest_->progressVariable->Value() : 0;
    }
    // Without a chest the bar reads 0 of 1: not full, and with a goal that can be divided by.
    int PointsToUnlock() const override { return chest_ ? chest_->ProgressPointsToUnlock() : 1; }
    void OpenChest() override {
        if (chest_) chest_->OpenChest();
    }
    // Counts both kinds of subscriber, listeners added in code and persistent ones. With no chest
    // or no event the answer is false, which tells the caller that nobody would react to an
    // opening.
    bool HasOpenListener() const override {
        const auto* e = chest_ ? chest_->onChestOpen : nullptr;
        return e && (!e->Listeners().empty() || e->EventHappen().PersistentListenerCount() > 0);
    }

private:
    economy::WinChestHandler* chest_;
};

// Offers the simulated board's old and new positions through the interface the win screen reads.
// Without a controller both are 0, so the board appears not to have moved.
class SimulatedBoardAdapter : public ui::ILeaderboardResults {
public:
    explicit SimulatedBoardAdapter(leaderboards::FakeLeaderboardController* board) : board_(board) {}
    int OldPosition() const override { return board_ ? board_->OldPosition() : 0; }
    int NewPosition() const override { return board_ ? board_->NewPosition() : 0; }

private:
    leaderboards::FakeLeaderboardController* board_;
};

// Keeps the adapters alive as long as the screen.
class WinScreenLinks : public engine::Component {
    VIALMIX_TYPE(WinScreenLinks, engine::Component)
public:
    // The animators hold plain pointers to these two objects, so replacing or resetting either one
    // here would leave them pointing at freed memory.
    std::unique_ptr<ChestAdapter> chest;
    std::unique_ptr<SimulatedBoardAdapter> simulatedBoard;
};
VIALMIX_REGISTER_TYPE(WinScreenLinks);

// Warm gold of the strip's gradient, from its start to its end colour.
constexpr engine::Color kStripStart{0.98f, 0.55f, 0.12f, 1.f};
constexpr engine::Color kStripEnd{0.95f, 0.25f, 0.45f, 1.f};
// Alpha 0 keeps a star's glow invisible until something raises it.
constexpr engine::Color kGlow{1.f, 0.93f, 0.55f, 0.f};
constexpr engine::Color kRibbon{0.85f, 0.16f, 0.24f, 1.f};
// The default layout's heights (the centre's offsets); with unlock bars to
// show, the layout switch moves them.
constexpr float kChestBarY = 200.f, kRewardsY = -375.f, kButtonY = -600.f;

// A sound asset as the animators' hooks play it; none when it is missing.
std::function<void()> Sound(const char* name) {
    // The asset is looked up once, while the screen is built. A missing one gives an empty
    // function, and calling an empty std::function throws, so whoever holds the hook must test it
    // first.
    monetization::AudioData* audio = Get<monetization::AudioData>(name);
    if (!audio) return {};
    return [audio] { audio->Play(); };
}

// A particle system under a canvas works in screen pixels; the confetti's
// sizes and speeds are kept in the canvas's reference units and follow its
// scale, so the burst looks the same on every screen.
class ConfettiScale : public engine::Component {
    VIALMIX_TYPE(ConfettiScale, engine::Component)
public:
    // All four are in the canvas's reference units. BuildConfetti sets them here and not on the
    // particle system, whose own values are overwritten from these.
    float speed = 0.f, size = 0.f, gravity = 0.f, radius = 0.f;

protected:
    // Runs every frame, so a change of screen size is followed without a rebuild, and a speed,
    // size, gravity or radius set directly on the system does not last. Without a particle system
    // or a parent canvas it changes nothing.
    void LateUpdate(const engine::Time&) override {
        engine::ParticleSystem* p = Owner()->GetComponent<engine::ParticleSystem>();
        engine::Canvas* canvas = Owner()->GetComponentInParent<engine::Canvas>();
        if (!p || !canvas) return;
        // At a scale of 0.5, for example, a speed of 1700 becomes 850, a size of 22 becomes 11,
        // gravity 1500 becomes 750 and the radius 60 becomes 30.
        const float k = canvas->ScaleFactor();
        p->main.startSpeed = speed * k;
        p->main.startSize = size * k;
        p->main.gravity = gravity * k;
        p->shape.radius = radius * k;
    }
};
VIALMIX_REGISTER_TYPE(ConfettiScale);

// Two cannons in the bottom corners throw confetti up and inwards, three
// colours and shapes each. Drawn over the dim, under the screen's texts; a
// device rated at the lowest quality level draws none.
std::vector<engine::Handle<engine::ParticleSystem>> BuildConfetti(engine::SceneObject* canvas) {
    // One particle system has one texture and one colour, so each kind of piece needs a system of
    // its own: two cannons with three pieces make six systems.
    struct Piece { const char* texture; engine::Color color; };
    const Piece pieces[] = {{"confetti_rect", {1.f, 0.82f, 0.2f, 1.f}},
                            {"confetti_ribbon", {0.25f, 0.75f, 1.f, 1.f}},
                            {"confetti_circle", {1.f, 0.35f, 0.55f, 1.f}}};
    struct Cannon { const char* name; engine::Vec2 anchor, position; float rotation; };
    // The two rotations mirror each other once the arc of 45 is added: the left cannon covers 52
    // to 97 degrees and the right one 83 to 128, the same spread on either side of the vertical
    // 90. A change to the arc needs a new rotation for one side to keep them symmetrical.
    const Cannon cannons[] = {{"Left", {0.f, 0.f}, {40, 160}, 52.f}, {"Right", {1.f, 0.f}, {-40, 160}, 83.f}};
    auto* tier = Get<monetization::PerformanceAdjustmentSystem>("PerformanceAdjustmentSystem");
    std::vector<engine::Handle<engine::ParticleSystem>> systems;
    std::uint32_t seed = 11;
    for (const Cannon& cannon : cannons)
        for (const Piece& piece : pieces) {
            engine::RectTransform* at = kit::Node(canvas, std::string("Confetti") + cannon.name + piece.texture,
                                                  At(cannon.anchor, cannon.position, {1, 1}));
            auto* p = at->Owner()->AddComponent<engine::ParticleSystem>();
            // Nothing plays by itself; the systems are handed as handles to the win screen
            // animator, which gets them in its `confetti` list.
            p->main.playOnAwake = false;
            p->main.loop = false;
            p->main.duration = 0.35f;
            // The last pieces leave at 0.35 s and live 2.2 s, so a system is empty again about
            // 2.55 s after its start.
            p->main.startLifetime = 2.2f;
            p->main.startColor = piece.color;
            // A stream over the duration rather than one burst: the pieces
            // leave at different moments and spread into a cloud.
            p->emission.rateOverTime = 80.f;
            // On top of the stream of 80 x 0.35 = 28 pieces, 6 leave at once at time 0. That makes
            // about 34 for each system and about 204 for all six, the figure to watch when raising
            // the rate.
            p->emission.bursts = {{0.f, 6}};
            p->shape.rotation = cannon.rotation;
            p->shape.arc = 45.f;
            auto* scale = at->Owner()->AddComponent<ConfettiScale>();
            scale->speed = 1700.f;
            scale->size = 22.f;
            scale->gravity = 1500.f;
            scale->radius = 60.f;
            p->texture = piece.texture;
            // Adds 7 before each use, so the six systems get the seeds 18, 25, 32, 39, 46 and 53.
            // With one shared seed the three systems of a cannon would throw their pieces along
            // the same paths.
            p->randomSeed = seed += 7;
            auto* adjust = at->Owner()->AddComponent<monetization::PerformanceAdjustmentComponent>();
            adjust->performanceAdjustmentSystem = tier;
            adjust->disableForQualityLevel = monetization::QualityLevel::VeryLow;
            systems.emplace_back(p);
        }
    return systems;
}

// Puts the animator on the stars' holder and gives it, for each of three stars, the image, its
// glow and three marker nodes for the flight. The empty slots are plain pictures that the animator
// is not told about.
ui::StarsAnimator* BuildStars(engine::SceneObject* holder, gameplay::LevelManager* levelManager) {
    auto* stars = holder->AddComponent<ui::StarsAnimator>();
    stars->animationDuration = 0.45f;
    stars->animationDelay = 0.18f;
    stars->starBlinkDuration = 0.25f;
    stars->starBlinkIntensity = 0.9f;
    stars->levelManager = levelManager;
    stars->starsLevelCompleteSFX = Sound("Audio_StarLanded");
    // Left, middle (higher) and right; each flies in from below the centre.
    const Vec2 ends[3] = {{-230, -30}, {0, 30}, {230, -30}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        kit::MakeImage(holder, "Slot" + n, At({0.5f, 0.5f}, ends[i], {180, 180}), "star_empty");
        // Placed at the star's end position, not at its start, so the glow is already where the
        // star will land. It is made before the star and therefore drawn behind it.
        engine::Image* glow = kit::MakeImage(holder, "Star" + n + "Glow", At({0.5f, 0.5f}, ends[i], {260, 260}),
                                             "particle_dot", kGlow);
        glow->raycastTarget = false;
        engine::Image* star = kit::MakeImage(holder, "Star" + n, At({0.5f, 0.5f}, {0, -300}, {90, 90}), "star");
        star->raycastTarget = false;
        // Refers to the animator's own entry, so the assignments below fill it in place.
        ui::StarsAnimator::Star& s = stars->stars[i];
        s.image = star;
        s.blur = glow;
        s.startPosition = kit::Node(holder, "Star" + n + "Start", At({0.5f, 0.5f}, {0, -300}, {1, 1}));
        // The middle point lies above the end point and closer to the centre line, which bends the
        // path into an arc. For the left star x is -230 x 0.4 = -92, so it goes from (0, -300) by
        // (-92, 260) to (-230, -30).
        s.midPosition = kit::Node(holder, "Star" + n + "Mid", At({0.5f, 0.5f}, {ends[i].x * 0.4f, 260}, {1, 1}));
        s.endPosition = kit::Node(holder, "Star" + n + "End", At({0.5f, 0.5f}, ends[i], {1, 1}));
    }
    return stars;
}

// Layers a white backing, the gradient strip and the text on one centre line, in this order, so
// that each is drawn over the one before. Backing and text begin with alpha 0. The canvas's own
// rectangle is passed along for the animator, because the strip has to be measured against the
// screen.
ui::StripAnimator* BuildStrip(engine::SceneObject* canvas, engine::RectTransform* canvasRect) {
    engine::Image* white = kit::MakeImage(canvas, "StripBacking", At({0.5f, 0.55f}, {0, 0}, {1200, 230}), "",
                                          {1.f, 1.f, 1.f, 0.f});
    white->raycastTarget = false;
    // Begins with a width of 0, so the strip is not visible until the animator, which gets its
    // rectangle, widens it. At 190 high it leaves 20 of the 230 high backing above and below.
    engine::Image* strip = kit::MakeImage(canvas, "Strip", At({0.5f, 0.55f}, {0, 0}, {0, 190}), "");
    strip->raycastTarget = false;
    strip->material = "Gradient";
    strip->Properties().SetColor("_Color1", kStripStart);
    // Both ends of the gradient begin in the same colour, so the strip starts out plain. The
    // animator gets kStripStart and kStripEnd for this second colour only; the first one stays as
    // set here.
    strip->Properties().SetColor(ui::StripAnimator::kColorB, kStripStart);
    strip->Properties().SetFloat("_Float0", 1.f);
    engine::Text* text = kit::MakeText(canvas, "StripText", At({0.5f, 0.55f}, {0, 0}, {1000, 160}),
                                       "win_level_complete", 96.f, {1.f, 1.f, 1.f, 0.f});
    texts::Localize(text);
    auto* animator = canvas->AddComponent<ui::StripAnimator>();
    animator->stripColorAnimationDuration = 0.8f;
    animator->stripBackgroundDisappearDuration = 0.2f;
    animator->startGradientStripColorB = kStripStart;
    animator->endGradientStripColorB = kStripEnd;
    animator->stripImage = strip;
    animator->stripWhiteBackground = white;
    animator->stripText = text;
    animator->stripRectTransform = strip->GetRectTransform();
    // The three timings are shared assets and not numbers, because the win screen animator waits
    // by some of the same values.
    animator->stripDisappearDuration = Get<framework::FloatVariable>("StripDisappearDuration");
    animator->stripMoveDuration = Get<framework::FloatVariable>("StripMoveDuration");
    animator->stripWaitTime = Get<framework::FloatVariable>("StripWaitTime");
    animator->onNextLevelButtonPressed = Get<framework::SimpleEvent>("OnNextLevelButtonPress");
    animator->winScreenCanvas = canvasRect;
    return animator;
}

// Gives the title animator a ribbon and two marker nodes, one for the hidden place and one for the
// shown place. The markers have no picture and exist only for their positions.
ui::TitleAnimator* BuildRibbon(engine::SceneObject* canvas, gameplay::LevelManager* levelManager) {
    // Hidden above the top edge, shown below it.
    engine::RectTransform* top = kit::Node(canvas, "RibbonTop", At({0.5f, 1.f}, {0, 200}, {1, 1}));
    engine::RectTransform* place = kit::Node(canvas, "RibbonPlace", At({0.5f, 1.f}, {0, -330}, {1, 1}));
    // Starts exactly on RibbonTop. With its centre 200 above the canvas edge and a height of 170,
    // its lower edge is still 115 above the screen; on RibbonPlace it covers 245 to 415 below the
    // edge.
    engine::Image* ribbon = kit::MakeImage(canvas, "Ribbon", At({0.5f, 1.f}, {0, 200}, {820, 170}), "panel_header",
                                           kRibbon, true);
    ribbon->raycastTarget = false;
    engine::Text* text = kit::MakeText(ribbon->Owner(), "Text", kit::Stretch(), "win_well_done", 84.f);
    texts::Localize(text);
    auto* title = canvas->AddComponent<ui::TitleAnimator>();
    title->topPoint = top;
    title->congratulationRibbonDefaultPosition = place;
    title->congratulationRibbon = ribbon->GetRectTransform();
    title->congratulationRibbonText = text;
    title->congratulationRibbonImages = {engine::Handle<engine::Image>(ribbon)};
    title->levelManager = levelManager;
    return title;
}

// A bar of the win screen: its back, a sliding fill under a mask, a count
// and an icon at its left. Returns the holder; `bar` and `count` are set.
engine::SceneObject* MakeBar(engine::SceneObject* parent, const std::string& name, float y, const std::string& icon,
                             ui::ProgressBar*& bar, engine::Text*& count) {
    // In the 760 wide holder the back runs from 110 to 730, counted from the left, and the icon
    // from 0 to 140. They overlap by 30, and the icon is made last so that it lies on top.
    engine::RectTransform* holder = kit::Node(parent, name, At({0.5f, 0.5f}, {0, y}, {760, 150}));
    engine::Image* back = kit::MakeImage(holder->Owner(), "Back", At({0.5f, 0.5f}, {40, 0}, {620, 64}),
                                         "progress_back", kit::kWhite, true);
    back->Owner()->AddComponent<engine::RectMask2D>();
    // The fill is as large as the back and moved left by 620, the back's full width, so the mask
    // hides all of it; at -310 half would show. A new width for the back needs the same number
    // here, or an empty bar would show a piece of fill or start too far away.
    engine::Image* fill = kit::MakeImage(back->Owner(), "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-620, 0}, {0, 0}},
                                         "progress_fill", kit::kWhite, true);
    bar = back->Owner()->AddComponent<ui::ProgressBar>();
    bar->fillBar = fill->GetRectTransform();
    // A child of the back like the fill, but made after it, so the number stays readable over the
    // filled part.
    count = kit::MakeText(back->Owner(), "Count", kit::Stretch(), "", 44.f);
    kit::MakeImage(holder->Owner(), "Icon", At({0.f, 0.5f}, {70, 0}, {140, 140}), icon)->raycastTarget = false;
    return holder->Owner();
}

// The animator sits on the canvas, while the bar it shows is a child object passed as
// rewardProgressCanvas. `chest` is only borrowed and must live as long as the animator.
ui::RewardProgressAnimator* BuildChestBar(engine::SceneObject* canvas, gameplay::LevelManager* levelManager,
                                          ui::IChestProgress* chest) {
    ui::ProgressBar* bar = nullptr;
    engine::Text* count = nullptr;
    engine::SceneObject* holder = MakeBar(canvas, "ChestBar", kChestBarY, "chest", bar, count);
    // Faded out before a leaderboard opens over the win screen.
    holder->AddComponent<engine::CanvasGroup>();
    auto* animator = canvas->AddComponent<ui::RewardProgressAnimator>();
    animator->scaleDuration = 0.2f;
    animator->fillDuration = 0.6f;
    animator->rewardAvailable = Get<framework::BoolVariable_Configurable>("RewardAvailable");
    animator->openChestDelay = Get<framework::FloatVariable>("OpenChestDelay");
    animator->rewardProgress = Get<framework::IntVariable>("PlayerData_RewardProgress");
    animator->progressText = count;
    animator->rewardProgressBar = bar;
    animator->rewardProgressCanvas = holder;
    animator->levelManager = levelManager;
    animator->winChest = chest;
    animator->currentGameState = Get<gameplay::GameStateVariable>("PlayerData_CurrentLevelState");
    animator->winBarFillingSFX = Sound("Audio_WinBarFilling");
    return animator;
}

// Sets up one animator for two bars, bottles and backgrounds, which differ only in the data of the
// `entries` table. Tables and preview functions come from the caller; everything else is looked up
// by name.
ui::RewardsAnimator* BuildUnlockBars(engine::SceneObject* canvas, engine::SceneObject* rewards, const WinScreenParts& p,
                                     gameplay::LevelManager* levelManager) {
    auto* animator = canvas->AddComponent<ui::RewardsAnimator>();
    animator->currentLevel = Get<framework::IntVariable>("PlayerData_CurrentLevel");
    animator->levelManager = levelManager;
    animator->currentGameState = Get<gameplay::GameStateVariable>("PlayerData_CurrentLevelState");
    animator->winBarFillingSFX = Sound("Audio_WinBarFilling");
    services::LocalizationSystem* locale = texts::Service();
    // Turns a level into the text that names the next target. Without the localization service it
    // falls back to the bare number, so level 12 gives "12".
    animator->targetMessage = [locale](int level) {
        return locale ? locale->LocalizeFormatted("rewards_target_message", services::LocalizationSystem::TextCase::AsIs,
                                                  {engine::FormatArg(level)})
                      : std::to_string(level);
    };
    // One row for each bar. Its pointers lead into the animator and into the caller's parts, which
    // is fine for the loop below but not for anything that runs later.
    struct Entry { ui::RewardsAnimator::Bar* bar; const char* name; float y; const char* icon;
                   ui::IUnlockTable* table; const char* popup;
                   const std::function<std::string(const std::string&)>* preview; };
    const Entry entries[] = {
        {&animator->bottles, "BottlesBar", 0, "bottle_outline", p.bottleSkins, "OnBottleUnlockedPopupDisplay",
         &p.bottlePreview},
        {&animator->backgrounds, "BackgroundsBar", -185, "bg_mint", p.backgrounds, "OnBackgroundUnlockedPopupDisplay",
         &p.backgroundPreview}};
    // The bars are 150 high and their centres 185 apart, which leaves 35 between them.
    for (const Entry& e : entries) {
        ui::ProgressBar* bar = nullptr;
        engine::Text* count = nullptr;
        engine::SceneObject* holder = MakeBar(rewards, e.name, e.y, e.icon, bar, count);
        engine::Text* target = kit::MakeText(holder, "Target", At({0.5f, 1.f}, {40, -10}, {620, 50}), "", 38.f);
        e.bar->table = e.table;
        e.bar->onUnlockedPopupDisplay = Get<framework::SimpleEvent>(e.popup);
        e.bar->targetLevelText = target;
        e.bar->progressText = count;
        e.bar->progressBar = bar;
        e.bar->canvas = holder;
        // Without a preview function the bar keeps the icon from its table row, and showPreview
        // stays unset.
        if (*e.preview) {
            engine::Handle<engine::Image> icon(holder->FindChild("Icon")->GetComponent<engine::Image>());
            // Copies the preview function into the lambda, because the caller's parts may be gone
            // by the time a bar asks for a picture. An empty sprite name leaves the current icon
            // in place, and the handle covers the case that the icon itself is gone.
            e.bar->showPreview = [icon, preview = *e.preview](const std::string& key) {
                const std::string sprite = preview(key);
                if (icon && !sprite.empty()) icon->sprite = sprite;
            };
        }
    }
    return animator;
}

// Builds the button and everything that happens on its press: the click, the back key and the
// interstitial hooks. The animator comes back to the caller because the simulated board's own
// button later goes through the same one.
ui::NextLevelButtonAnimator* BuildNextLevelButton(engine::SceneObject* canvas, gameplay::LevelManager* levelManager) {
    engine::Button* button = kit::MakeLabelButton(canvas, "NextLevelButton", At({0.5f, 0.5f}, {0, kButtonY}, {620, 190}),
                                                  "button_green", "win_next_level", 80.f);
    texts::Localize(button->Owner()->FindChild("Label")->GetComponent<engine::Text>(),
                    services::LocalizationSystem::TextCase::UPPERCASE);
    // The button's own object pops in, so reset and animation scale the same thing.
    auto* animator = button->Owner()->AddComponent<ui::NextLevelButtonAnimator>();
    animator->nextLevelButton = button;
    animator->onStartLevelPress = Get<framework::SimpleEvent>("OnStartLevelPress");
    animator->onNextLevelButtonPress = Get<framework::SimpleEvent>("OnNextLevelButtonPress");
    animator->onWinScreenAnimationEnded = Get<framework::SimpleEvent>("OnWinScreenAnimationEnded");
    animator->levelManager = levelManager;
    animator->pauseHandler = Get<ui::PauseHandler>("PauseHandler");
    auto* rule = Get<monetization::InterstitialDisplayer>("InterstitialDisplayer");
    auto* ads = Get<monetization::AdsSystem>("AdsSystem");
    // A missing rule asset means no interstitial at the level end.
    animator->canShowInterstitialOnEndLevel = [rule] { return rule && rule->CanShowOnEndLevel(); };
    // `onClose` is what carries the game on after the ad. With no ads system it is therefore
    // called at once, or the player would be stuck on the win screen; an empty one is skipped.
    animator->showInterstitial = [ads](const char* placement, float wait, std::function<void()> onClose) {
        if (ads)
            ads->interstitialAds.AttemptShow(placement, std::move(onClose), false, wait);
        else if (onClose)
            onClose();
    };
    // The back key presses it too, once it takes a press.
    auto* back = button->Owner()->AddComponent<ui::BackButtonObject>();
    back->controller = Get<ui::BackButtonSystem>("BackButtonSystem");
    back->SetButton(button);
    engine::Handle<ui::NextLevelButtonAnimator> self(animator);
    // The click goes through the animator and does not raise the next-level event here, so the
    // animator decides what happens before the level changes.
    button->onClick.AddPersistentListener([self] {
        if (self) self->OnNextLevelButtonPress();
    });
    return animator;
}

// The simulated board (built before the win screen) takes the level end
// over: its level-end state is where the hand-over leads, the ribbon lets it
// size its middle, and its next-level button goes on as the win screen's does.
void HandOverToSimulatedBoard(engine::SceneObject* uiRoot, ui::WinScreenAnimator* w, ui::TitleAnimator* title,
                              ui::NextLevelButtonAnimator* nextLevel) {
    // The board is found by its object name under the UI root, so it must have been built by now.
    // Without it, or without its animator, the function leaves the win screen and the ribbon as
    // they are.
    engine::SceneObject* board = uiRoot->FindChild("LeaderboardCanvas");
    auto* animator = board ? board->GetComponent<leaderboards::FakeLeaderboardAnimator>() : nullptr;
    if (!animator) return;
    w->fakeLeaderboardState = Get<ui::UIStateBase>("FakeLeaderboardPopupState");
    w->leaderboardAnimator = animator;
    engine::Handle<leaderboards::FakeLeaderboardAnimator> resized(animator);
    // The ribbon gets a callback and not the board itself; the handle makes a call after the board
    // is gone do nothing.
    title->resizeLeaderboardScreen = [resized] {
        if (auto* a = resized.Get()) a->ResizeScreen();
    };
    title->leaderboardContainerMiddle = animator->containerMiddle;
    // Once the board is up only its own button goes on (the win screen's,
    // freed by the end of the win sequence, would leave the board half-played).
    if (auto* view = board->GetComponent<ui::UIBehaviour>()) {
        // Takes the button from the next-level animator, which therefore has to be built and wired
        // before this point.
        engine::Handle<engine::Button> winButton = nextLevel->nextLevelButton;
        view->onOpen += framework::Listener<>([winButton] {
            if (engine::Button* b = winButton.Get()) b->interactable = false;
        });
    }
    // The path Safe, LevelEndButtons, NextLevelButton must match the names the board is built
    // with, since each step is used directly. Renaming one of these objects there means changing
    // it here.
    engine::SceneObject* bar = board->FindChild("Safe")->FindChild("LevelEndButtons");
    auto* next = bar->FindChild("NextLevelButton")->GetComponent<engine::Button>();
    engine::Handle<ui::NextLevelButtonAnimator> go(nextLevel);
    engine::Handle<engine::Button> pressed(next);
    // Switches the button off before going on, so a second quick click cannot ask for the next
    // level twice. From there the press takes the same way as one on the win screen's button,
    // interstitial hooks included.
    next->onClick.AddPersistentListener([go, pressed] {
        if (engine::Button* b = pressed.Get()) b->interactable = false;
        if (auto* g = go.Get()) g->OnNextLevelButtonPress();
    });
}

}  // namespace

// Returns the animator that runs the whole sequence, which other builders, such as the one for the
// unlock popups, need in order to report back. The simulated board has to exist under the UI root
// before this call.
ui::WinScreenAnimator* BuildWinScreen(const WinScreenParts& p) {
    auto* levelManager = Get<gameplay::LevelManager>("LevelManager");
    ui::UIStateBase* state = Get<ui::UIStateBase>("WinScreen");

    engine::Canvas* canvas = kit::MakeCanvas(p.uiRoot, "WinScreenCanvas", 40);
    engine::SceneObject* c = canvas->Owner();
    // The dim is the first child and the confetti comes next, so the strip, ribbon, stars and bars
    // made later are all drawn over both. Moving these calls changes what covers what.
    kit::MakeImage(c, "Dim", kit::Stretch(), "", kit::kDim);
    std::vector<engine::Handle<engine::ParticleSystem>> confetti = BuildConfetti(c);
    auto* view = c->AddComponent<ui::UIBehaviour>();
    view->uiSystem = p.uiSystem;
    view->activeStates = {state};

    // Created before the bars, because the chest bar already takes a pointer to the chest adapter.
    // The component lives on the shell, like the main animator that uses both adapters.
    auto* links = p.shell->AddComponent<WinScreenLinks>();
    links->chest = std::make_unique<ChestAdapter>(Get<economy::WinChestHandler>("WinChestHandler"));
    links->simulatedBoard =
        std::make_unique<SimulatedBoardAdapter>(Get<leaderboards::FakeLeaderboardController>("FakeLeaderboardController"));

    ui::StripAnimator* strip = BuildStrip(c, canvas->GetRectTransform());
    ui::TitleAnimator* title = BuildRibbon(c, levelManager);
    engine::RectTransform* starsHolder = kit::Node(c, "Stars", At({0.5f, 0.72f}, {0, 0}, {760, 400}));
    ui::StarsAnimator* stars = BuildStars(starsHolder->Owner(), levelManager);
    ui::RewardProgressAnimator* chestBar = BuildChestBar(c, levelManager, links->chest.get());
    engine::RectTransform* rewardsHolder = kit::Node(c, "Rewards", At({0.5f, 0.5f}, {0, kRewardsY}, {760, 400}));
    ui::RewardsAnimator* unlockBars = BuildUnlockBars(c, rewardsHolder->Owner(), p, levelManager);
    ui::NextLevelButtonAnimator* button = BuildNextLevelButton(c, levelManager);

    // The layout switch gets the rectangles of the parts it may move: stars, chest bar, unlock
    // bars and button. A new part that should move with them has to be handed over here too.
    auto* adjuster = c->AddComponent<ui::WinScreenAdjuster>();
    adjuster->showRewardsInWinScreen = Get<framework::BoolVariable_Configurable>("ShowRewardsInWinScreen");
    adjuster->currentLevel = Get<framework::IntVariable>("PlayerData_CurrentLevel");
    adjuster->starsHolder = starsHolder;
    // BuildChestBar returns the animator and not the holder, so the holder is found by the name
    // given there.
    adjuster->progressHolder = c->FindChild("ChestBar")->GetComponent<engine::RectTransform>();
    adjuster->rewardsHolder = rewardsHolder;
    adjuster->nextLevelButton = button->Owner()->GetComponent<engine::RectTransform>();
    adjuster->rewardsAnimator = unlockBars;
    adjuster->levelManager = levelManager;

    auto* fade = c->AddComponent<ui::LeaderboardAnimator>();
    fade->levelManager = levelManager;
    fade->starsAnimator = stars;
    fade->progressAnimator = chestBar;
    fade->rewardsAnimator = unlockBars;
    // The names are those in the table of BuildUnlockBars; a bar renamed there would not be found
    // here.
    fade->bottlesRewardsFader = rewardsHolder->Owner()->FindChild("BottlesBar");
    fade->backgroundsRewardsFader = rewardsHolder->Owner()->FindChild("BackgroundsBar");

    auto* w = p.shell->AddComponent<ui::WinScreenAnimator>();
    w->animationDelay = 0.3f;
    w->playLeaderboardDelay = 0.25f;
    // The first two levels teach the game; no leaderboard after them.
    w->tutorialLevels = {1, 2};
    // Taken from the strip's animator, so both use the very same assets and a changed timing
    // reaches the strip and the sequence together.
    w->stripDisappearDuration = strip->stripDisappearDuration;
    w->stripWaitTime = strip->stripWaitTime;
    w->starsAnimator = stars;
    w->rewardProgressAnimator = chestBar;
    w->stripAnimator = strip;
    w->nextLevelButtonAnimator = button;
    w->titleAnimator = title;
    w->secventialFader = p.gameplayButtons;
    w->leaderboardFadeAnimator = fade;
    w->rewardsAnimator = unlockBars;
    w->canPause = Get<framework::BoolVariable>("CanPause");
    w->isPlayingWinScreen = Get<framework::BoolVariable>("IsPlayingWinScreen");
    w->shouldPlayLeaderboard = Get<framework::BoolVariable>("ShouldPlayLeaderboard");
    w->showLevelEndLeaderboard = Get<framework::BoolVariable_Configurable>("ShowLevelEndLeaderboard");
    w->isFakeLeaderboard = Get<framework::BoolVariable_Configurable>("IsFakeLeaderboard");
    w->showRewardsInWinScreen = Get<framework::BoolVariable_Configurable>("ShowRewardsInWinScreen");
    w->showLeaderboardEveryTime = Get<framework::BoolVariable_Configurable>("ShowLeaderboardEveryTime");
    w->playingLevel = Get<framework::IntVariable>("PlayerData_PlayingLevel");
    w->confettiAudio = Sound("Audio_Win");
    w->fireworksAudio = Sound("Audio_Fireworks");
    w->onHideBottles = Get<framework::SimpleEvent>("OnHideBottles");
    w->onPlayWinAnimation = Get<framework::SimpleEvent>("OnPlayWinAnimation");
    w->onWinScreenAnimationEnded = Get<framework::SimpleEvent>("OnWinScreenAnimationEnded");
    w->onChestCollected = Get<framework::SimpleEvent>("OnChestCollected");
    w->onActivateLeaderboardAnimator = Get<framework::SimpleEvent>("OnActivateLeaderboardAnimator");
    w->winScreen = state;
    w->pauseHandler = Get<ui::PauseHandler>("PauseHandler");
    w->levelManager = levelManager;
    // A plain pointer to the adapter that the chest bar uses as well, so bar and sequence see the
    // same progress. WinScreenLinks keeps the ownership.
    w->winChest = links->chest.get();
    w->fakeLeaderboardController = links->simulatedBoard.get();
    w->leaderboardController = AttachOnlineLeaderboardResults(p.shell);
    // One board view serves both boards: with the simulated one off it shows the online content.
    w->leaderboardState = Get<ui::UIStateBase>("FakeLeaderboardPopupState");
    // The local list is empty after this move, so any further use of the systems has to go through
    // the animator.
    w->confetti = std::move(confetti);
    // The prize view also takes the title animator, so it can only be built after the ribbon.
    w->leaderboardRewardGiver = BuildPrizeView(p.uiRoot, p.uiSystem, title);
    // Comes after all other wiring, since it reads the button's animator and adds to the title and
    // to the main animator.
    HandOverToSimulatedBoard(p.uiRoot, w, title, button);
    return w;
}

}  // namespace app
