/*
 * Builds a small scene with five buttons and five start level variables, hands them to a
 * PowerUpsManager, and checks which buttons TogglePowerUps leaves active for a given level.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/shell/PowerUpsManager.h"

namespace gameplay {
namespace {

// Which buttons a level shows, by level and configured start levels
// (hint, undo, restart, inversion, extra bottles).
TEST(PowerUpsManager, ButtonsFollowLevelAndStartLevels) {
    // The engine is shared by the whole process. Resetting it drops what earlier tests left
    // behind, and must come before the scene is created.
    engine::Engine::Reset();
    engine::Engine::Current().Scenes().CreateScene("main");
    auto& assets = engine::Engine::Current().Assets();
    std::vector<framework::IntVariable*> starts;
    // This order is a contract: `starts`, `buttons` and both vectors of a case are matched by
    // index alone.
    for (const char* n : {"Hint", "Undo", "Restart", "Inversion", "Extra"})
        starts.push_back(assets.Create<framework::IntVariable>(std::string(n) + "LevelStart"));
    auto* manager = engine::NewObject("PowerUps")->AddComponent<PowerUpsManager>();
    manager->hintLevelStart = starts[0];
    manager->undoLevelStart = starts[1];
    manager->restartLevelStart = starts[2];
    manager->inversionLevelStart = starts[3];
    manager->extraBottlesLevelStart = starts[4];
    std::vector<engine::SceneObject*> buttons;
    for (auto* slot : {&manager->hintButton, &manager->undoButton, &manager->restartButton, &manager->inversionButton,
                       &manager->extraBottlesButton}) {
        buttons.push_back(engine::NewObject("Button"));
        *slot = buttons.back();
    }
    struct Case {
        const char* name;
        int level;
        std::vector<int> startLevels;
        std::vector<bool> shown;
    };
    // A button shows once the level has reached its start level: at level 3, starts 5, 1, 3, 4 and
    // 0 give hidden, shown, shown, hidden, shown. Level 2 shows none even though each start is 1,
    // so the start levels alone do not decide.
    const std::vector<Case> cases = {
        {"level 2 never shows one", 2, {1, 1, 1, 1, 1}, {false, false, false, false, false}},
        {"level 3 with hint at 5", 3, {5, 1, 3, 4, 0}, {false, true, true, false, true}},
        {"level 5 reaches the hint", 5, {5, 1, 3, 6, 5}, {true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start levels must be set before the toggle reads them. The buttons keep their state
        // between cases, so the hint button, hidden at level 3, has to be switched on again at
        // level 5.
        for (std::size_t i = 0; i < starts.size(); ++i) starts[i]->SetValue(c.startLevels[i]);
        LevelStartedData data;
        data.CurrentLevel = c.level;
        manager->TogglePowerUps(data);
        for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->ActiveSelf(), c.shown[i]) << i;
    }
    engine::Engine::Reset();
}

}  // namespace
}  // namespace gameplay
