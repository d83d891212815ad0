#include "app/AutoPlayer.h"

#include "app/scenes/GameScenes.h"
#include "engine/gui/Button.h"
#include "engine/scene2d/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/IBottleDisplay.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app {

namespace {
ui::UISystem* System() { return engine::Engine::Current().Assets().Find<ui::UISystem>("UISystem"); }
bool Is(const ui::UIStateBase* state, const char* name) { return state && state->Name() == name; }

gameplay::Grid BoardGrid(const gameplay::BottleManager& manager) {
    gameplay::Grid grid;
    const auto& pool = manager.BottleControllers();
    for (int i = 0; i < manager.ActiveBottles() && i < static_cast<int>(pool.size()); ++i)
        grid.push_back(pool[i]->Layers().shown);
    return grid;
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

bool AutoPlayer::PlayMove(gameplay::BottleManager& manager) {
    auto* camera = engine::Camera::Main();
    auto* display = manager.Owner()->GetComponent<gameplay::BottleDisplay>();
    if (!camera || !display) return false;
    auto tapBottle = [&](int index) {
        const engine::Vec3 p = display->GetBottlePosition(*manager.BottleControllers()[index]);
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
    // Re-plan from the board as it stands: it may have been resumed, undone or restarted.
    gameplay::Heuristic heuristic;
    gameplay::VisitedPositions visited;
    gameplay::SearchOptions options;
    if (gameplay::RunSearch(grid, heuristic, visited, plan_, options) != gameplay::SearchOutcome::Solved ||
        plan_.empty())
        return false;
    // The search keeps its path last move first.
    tapBottle(plan_.back().Bottle1);
    pendingTarget_ = plan_.back().Bottle2;
    return true;
}

std::string AutoPlayer::Tick() {
    if (wait_ > 0) {
        --wait_;
        return {};
    }
    ui::UISystem* system = System();
    if (!system || !system->CurrentState()) return {};
    if (system->IsFocusedStatePopup()) {
        // The language choice closes without a change.
        if (Is(system->CurrentPopupState(), "LanguagePopup") &&
            TapButton("UI/LanguagePopupCanvas/Panel/CloseButton")) {
            wait_ = tapSpacingFrames;
            return "close";
        }
        return {};
    }
    if (Is(system->CurrentState(), "MainMenuState")) {
        if (!TapButton("UI/MainMenuCanvas/PlayButton")) return {};
        ++plays_;
        wait_ = tapSpacingFrames;
        return "play";
    }
    gameplay::BottleManager* manager = Manager();
    if (!Is(system->CurrentState(), "GameplayState") || !manager) return {};
    if (pendingTarget_ < 0 && !BoardAtRest(*manager)) return {};
    if (!PlayMove(*manager)) return {};
    wait_ = tapSpacingFrames;
    return "tap";
}

}  // namespace app
