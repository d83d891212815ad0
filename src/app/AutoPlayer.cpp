#include "app/AutoPlayer.h"

#include "app/scenes/GameScenes.h"
#include "economy/rewards/UI_FloatingBubble.h"
#include "economy/rewards/UI_UnlockBottleModel.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/scene2d/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/BottleControllerVariable.h"
#include "gameplay/bottle/BottleManager.h"
#include "platform/AdPlaceholder.h"
#include "gameplay/bottle/IBottleDisplay.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"
#include "monetization/ads/NoInternetPopup.h"
#include "monetization/engagement/GDPRPopup.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app {

namespace {
ui::UISystem* System() { return engine::Engine::Current().Assets().Find<ui::UISystem>("UISystem"); }
bool Is(const ui::UIStateBase* state, const char* name) { return state && state->Name() == name; }
bool PresentDue() {
    auto* due = engine::Engine::Current().Assets().Find<framework::BoolVariable>("Notifications_AwardPresent");
    return due && due->Value();
}

// The generic popup tells that a won skin's pictures did not arrive.
bool SkinContentMissing() {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    engine::SceneObject* title = main ? main->Find("UI/GenericPopupCanvas/Panel/Title") : nullptr;
    auto* text = title ? title->GetComponent<engine::Text>() : nullptr;
    auto* locale = engine::Engine::Current().Assets().Find<services::LocalizationSystem>("LocalizationSystem");
    return text && locale &&
           text->text == locale->Localize(economy::UI_UnlockBottleModel::kNoInternetTitle,
                                          services::LocalizationSystem::TextCase::AsIs);
}

gameplay::Grid BoardGrid(const gameplay::BottleManager& manager) {
    gameplay::Grid grid;
    const auto& pool = manager.BottleControllers();
    for (int i = 0; i < manager.ActiveBottles() && i < static_cast<int>(pool.size()); ++i)
        grid.push_back(pool[i]->Layers().shown);
    return grid;
}

// A shown reward bubble takes the taps that land on it (it is optional: the
// autoplayer never taps it). True while it lies over a bottle, so the next
// pour waits for it to drift off instead of losing a tap.
bool BubbleOverABottle(const gameplay::BottleManager& manager) {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    engine::SceneObject* o = main ? main->Find("UI/FloatingBubbleCanvas/Area/Bubble") : nullptr;
    auto* bubble = o ? o->GetComponent<economy::UI_FloatingBubble>() : nullptr;
    auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    auto* camera = engine::Camera::Main();
    auto* display = manager.Owner()->GetComponent<gameplay::BottleDisplay>();
    if (!bubble || !bubble->IsActive() || !rect || !camera || !display) return false;
    const engine::Rect area = rect->WorldRect();
    const auto& pool = manager.BottleControllers();
    for (int i = 0; i < manager.ActiveBottles() && i < static_cast<int>(pool.size()); ++i) {
        const engine::Vec3 p = display->GetBottlePosition(*pool[static_cast<std::size_t>(i)]);
        if (area.Contains(camera->WorldToScreen({p.x, p.y}))) return true;
    }
    return false;
}

gameplay::BottleManager* Manager() {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    if (!main || !main->IsLoaded()) return nullptr;
    engine::SceneObject* board = main->Find("Board");
    return board ? board->GetComponent<gameplay::BottleManager>() : nullptr;
}
}  // namespace

AutoPlayer::AutoPlayer(engine::FrameLoop& loop) : loop_(loop) {
    handler_ = loop_.AddPhaseHandler(engine::Phase::EarlyUpdate, [this](const engine::Time&) {
        for (const auto& e : queued_) loop_.GetInput().AddPointerEvent(e);
        queued_.clear();
    });
}

AutoPlayer::~AutoPlayer() { loop_.RemovePhaseHandler(handler_); }

void AutoPlayer::Tap(float x, float y) {
    queued_.push_back({engine::PointerPhase::Down, 0, x, y});
    queued_.push_back({engine::PointerPhase::Up, 0, x, y});
}

bool AutoPlayer::BoardAtRest(const gameplay::BottleManager& manager) {
    auto* transferring = engine::Engine::Current().Assets().Find<framework::BoolVariable>("IsTransferring");
    if (transferring && transferring->Value()) return false;
    for (int i = 0; i < manager.ActiveBottles(); ++i)
        if (manager.BottleControllers()[i]->IsPouringOut() || manager.BottleControllers()[i]->IsTransferring())
            return false;
    return true;
}

namespace {
// The consent popup lies over every screen and is no screen state of its own.
bool ConsentShown() {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    engine::SceneObject* canvas = main ? main->Find("UI/ConsentPopupCanvas") : nullptr;
    auto* popup = canvas ? canvas->GetComponent<monetization::GDPRPopup>() : nullptr;
    return popup && popup->IsShown();
}

// The generic popup saying an ad needs a connection: its title reads as that key does now.
bool NoInternetShown() {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    engine::SceneObject* title = main ? main->Find("UI/GenericPopupCanvas/Panel/Title") : nullptr;
    auto* text = title ? title->GetComponent<engine::Text>() : nullptr;
    auto* locale = engine::Engine::Current().Assets().Find<services::LocalizationSystem>("LocalizationSystem");
    return text && locale && text->text == locale->Localize(monetization::NoInternetPopup::kTitle);
}
}  // namespace

bool AutoPlayer::TapButton(const std::string& path) {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    engine::SceneObject* object = main ? main->Find(path) : nullptr;
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!button || !rect || !button->IsInteractable() || !object->ActiveInHierarchy()) return false;
    const engine::Vec2 c = rect->WorldRect().Center();
    Tap(c.x, c.y);
    return true;
}

bool AutoPlayer::NextMove(const gameplay::Grid& board, gameplay::Move& move) {
    if (plan_.empty() || board != expected_) {
        gameplay::Heuristic heuristic;
        gameplay::VisitedPositions visited;
        ++searches_;
        if (gameplay::RunSearch(board, heuristic, visited, plan_, {}) != gameplay::SearchOutcome::Solved ||
            plan_.empty()) {
            plan_.clear();
            return false;
        }
        expected_ = board;
    }
    move = plan_.back();
    return true;
}

bool AutoPlayer::PlayMove(gameplay::BottleManager& manager) {
    auto* camera = engine::Camera::Main();
    auto* display = manager.Owner()->GetComponent<gameplay::BottleDisplay>();
    if (!camera || !display) return false;
    const auto& pool = manager.BottleControllers();
    auto tapBottle = [&](int index) {
        const engine::Vec3 p = display->GetBottlePosition(*pool[index]);
        const engine::Vec2 s = camera->WorldToScreen({p.x, p.y});
        Tap(s.x, s.y);
    };
    if (pendingTarget_ >= 0) {
        tapBottle(pendingTarget_);
        pendingTarget_ = -1;
        ++pours_;
        if (pourBudget > 0) --pourBudget;
        return true;
    }
    if (pourBudget == 0) return false;
    const gameplay::Grid grid = BoardGrid(manager);
    if (gameplay::SolverHelper::IsCompleted(grid)) return false;
    gameplay::Move move;
    if (!NextMove(grid, move)) return false;
    int lifted = -1;
    auto* selected = engine::Engine::Current().Assets().Find<gameplay::BottleControllerVariable>("SelectedBottleController");
    for (int i = 0; selected && selected->Value() && i < manager.ActiveBottles(); ++i)
        if (pool[i] == selected->Value()) lifted = i;
    if (lifted >= 0 && lifted != move.Bottle1) {
        // Tapping the lifted bottle again puts it down; the move waits for the next tap.
        tapBottle(lifted);
        return true;
    }
    pendingTarget_ = move.Bottle2;
    plan_.pop_back();
    expected_ = grid;
    gameplay::SolverHelper::SetMove(move.Bottle1, move.Bottle2, expected_);
    if (lifted < 0) {
        tapBottle(move.Bottle1);
        return true;
    }
    // The source is lifted already: the target is this tap.
    return PlayMove(manager);
}

std::string AutoPlayer::Tick() {
    if (wait_ > 0) {
        --wait_;
        return {};
    }
    // A full-screen ad lies over everything: on a screen it is closed once it
    // offers its close (a rewarded one after its reward); headless it closes
    // itself after its scripted time, so the player only waits.
    if (platform::AdPlaceholder* ad = platform::AdPlaceholder::Current()) {
        engine::SceneObject* close = ad->CloseButton();
        auto* rect = close ? close->GetComponent<engine::RectTransform>() : nullptr;
        if (engine::Engine::Current().Headless() || !rect || !close->ActiveInHierarchy()) return {};
        const engine::Vec2 c = rect->WorldRect().Center();
        Tap(c.x, c.y);
        wait_ = tapSpacingFrames;
        return "close ad";
    }
    if (ConsentShown() && TapButton("UI/ConsentPopupCanvas/Panel/AcceptButton")) {
        wait_ = tapSpacingFrames;
        return "accept";
    }
    ui::UISystem* system = System();
    if (!system || !system->CurrentState()) return {};
    if (system->IsFocusedStatePopup()) {
        // The language choice and the name and avatar editor close without a change.
        if ((Is(system->CurrentPopupState(), "LanguagePopup") &&
             TapButton("UI/LanguagePopupCanvas/Panel/CloseButton")) ||
            (Is(system->CurrentPopupState(), "UserDetailsPopup") &&
             TapButton("UI/UserDetailsCanvas/Panel/CloseButton"))) {
            wait_ = tapSpacingFrames;
            return "close";
        }
        // The progress chooser keeps this device's progress: its column, then confirm.
        if (Is(system->CurrentPopupState(), "CloudStorageSelectProgressPopup")) {
            if (!TapButton("UI/CloudProgressChooserCanvas/Panel/ConfirmButton") &&
                !TapButton("UI/CloudProgressChooserCanvas/Panel/LocalColumn"))
                return {};
            wait_ = tapSpacingFrames;
            return "keep local";
        }
        // The rating prompt gets five stars; the support form (reached only by
        // a lower rating) closes unsent.
        if (Is(system->CurrentPopupState(), "AppReviewPopup") &&
            TapButton("UI/AppReviewCanvas/Panel/Stars/Star5")) {
            wait_ = tapSpacingFrames;
            return "rate";
        }
        if (Is(system->CurrentPopupState(), "FeedbackPopup") && TapButton("UI/FeedbackCanvas/Panel/CloseButton")) {
            wait_ = tapSpacingFrames;
            return "close";
        }
        // An onboarding is answered as a player would: a tap on the button it points at.
        if (Is(system->CurrentPopupState(), "OnboardingPopup")) {
            if (!TapButton("UI/OnboardingCanvas/Button")) return {};
            wait_ = tapSpacingFrames;
            return "onboarding";
        }
        // The win screen goes on to the next level once its button takes a press.
        if (Is(system->CurrentPopupState(), "WinScreen")) {
            if (!TapButton("UI/WinScreenCanvas/NextLevelButton")) return {};
            wait_ = tapSpacingFrames;
            return "next";
        }
        // The level-end leaderboard goes on to the next level once its button takes a press.
        if (Is(system->CurrentPopupState(), "FakeLeaderboardPopupState")) {
            if (!TapButton("UI/LeaderboardCanvas/Safe/LevelEndButtons/NextLevelButton")) return {};
            wait_ = tapSpacingFrames;
            return "leaderboard next";
        }
        // A chest is collected as it is; the free coins after the shop are taken.
        if (Is(system->CurrentPopupState(), "ChestOpeningState")) {
            if (!TapButton("UI/ChestCanvas/Buttons/CollectButton")) return {};
            wait_ = tapSpacingFrames;
            return "collect";
        }
        if (Is(system->CurrentPopupState(), "AskRewardedPopup")) {
            if (TapButton("UI/FreeCoinsCanvas/Panel/Buttons/WatchButton")) {
                wait_ = tapSpacingFrames;
                return "watch";
            }
            // With no ad to watch the offer hides that button: it is closed.
            engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
            engine::SceneObject* watch = main ? main->Find("UI/FreeCoinsCanvas/Panel/Buttons/WatchButton") : nullptr;
            if (!watch || watch->ActiveSelf() || !TapButton("UI/FreeCoinsCanvas/Panel/Buttons/CloseButton")) return {};
            wait_ = tapSpacingFrames;
            return "close";
        }
        // A new background or skin is taken with OK; one whose picture has
        // not arrived (no OK shown) is closed.
        if (Is(system->CurrentPopupState(), "UnlockBackgroundPopup") ||
            Is(system->CurrentPopupState(), "UnlockBottleModelPopup")) {
            const std::string canvas = Is(system->CurrentPopupState(), "UnlockBackgroundPopup")
                                           ? "UI/UnlockBackgroundCanvas/Panel/"
                                           : "UI/UnlockBottleModelCanvas/Panel/";
            if (!TapButton(canvas + "OkButton") && !TapButton(canvas + "NoThanksButton") &&
                !TapButton(canvas + "CloseButton"))
                return {};
            wait_ = tapSpacingFrames;
            return "unlock";
        }
        // An ended leaderboard event's prize is collected once its lines are in.
        if (Is(system->CurrentPopupState(), "PrizeView")) {
            if (!TapButton("UI/PrizeViewCanvas/Panel/CollectButton")) return {};
            wait_ = tapSpacingFrames;
            return "collect";
        }
        // A reminder's present is taken (its one button), a skin's missing
        // content acknowledged; any other generic popup but the no-connection
        // one (the quit question) is left alone.
        if (Is(system->CurrentPopupState(), "GenericPopup") && (PresentDue() || SkinContentMissing()) &&
            TapButton("UI/GenericPopupCanvas/Panel/Buttons/Button")) {
            wait_ = tapSpacingFrames;
            return PresentDue() ? "present" : "acknowledge";
        }
        // No connection for an ad: its one button closes it.
        if (Is(system->CurrentPopupState(), "GenericPopup") && NoInternetShown() &&
            TapButton("UI/GenericPopupCanvas/Panel/Buttons/Button")) {
            wait_ = tapSpacingFrames;
            return "no internet ok";
        }
        return {};
    }
    if (Is(system->CurrentState(), "MainMenuState")) {
        if (!TapButton("UI/MainMenuCanvas/Safe/PlayButton")) return {};
        ++plays_;
        wait_ = tapSpacingFrames;
        return "play";
    }
    // The map goes back to the menu, whose play button opens the current level.
    if (Is(system->CurrentState(), "LevelMapState")) {
        if (!TapButton("UI/LevelMapCanvas/Safe/Header/BackButton")) return {};
        wait_ = tapSpacingFrames;
        return "map back";
    }
    // The shop has nothing the autoplayer needs: straight out again.
    if (Is(system->CurrentState(), "ShopState")) {
        if (!TapButton("UI/ShopCanvas/Header/CloseButton")) return {};
        wait_ = tapSpacingFrames;
        return "shop back";
    }
    // The collection, should a run have opened it, goes back to the menu too.
    if (Is(system->CurrentState(), "CollectionState")) {
        if (!TapButton("UI/CollectionCanvas/Safe/Header/BackButton")) return {};
        wait_ = tapSpacingFrames;
        return "collection back";
    }
    // The leaderboard goes back to the menu too.
    if (Is(system->CurrentState(), "FakeLeaderboardState")) {
        if (!TapButton("UI/LeaderboardCanvas/Safe/Header/BackButton")) return {};
        wait_ = tapSpacingFrames;
        return "leaderboard back";
    }
    // The events screen goes back to the menu too.
    if (Is(system->CurrentState(), "EventsState")) {
        if (!TapButton("UI/EventsCanvas/Safe/Header/BackButton")) return {};
        wait_ = tapSpacingFrames;
        return "events back";
    }
    gameplay::BottleManager* manager = Manager();
    if (!Is(system->CurrentState(), "GameplayState") || !manager) return {};
    // The autoplayer only pours: an inversion chosen (the inversion's
    // onboarding presses its button) is put away with a second press.
    auto* inverting = engine::Engine::Current().Assets().Find<framework::BoolVariable>("IsInversionSelected");
    if (inverting && inverting->Value()) {
        if (!TapButton("UI/GameplayCanvas/Safe/BottomBar/InversionButton")) return {};
        wait_ = tapSpacingFrames;
        return "inversion off";
    }
    if (pendingTarget_ < 0 && !BoardAtRest(*manager)) return {};
    if (BubbleOverABottle(*manager)) return {};
    if (!PlayMove(*manager)) return {};
    wait_ = tapSpacingFrames;
    return "tap";
}

}  // namespace app
