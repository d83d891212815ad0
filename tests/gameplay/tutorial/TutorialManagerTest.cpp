/*
 * Runs the tutorial manager's reference check over a table of list sizes and compares three
 * results for each row: the returned value, the state of the icons and the text written to stderr.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "gameplay/tutorial/TutorialManager.h"

namespace gameplay {
namespace {

// The scene's wiring check: three tutorial bottles and exactly two bad icons,
// or the reason is written and the level-2 icons stay off.
TEST(TutorialManager, WiringCheckTurnsTheIconsOff) {
    engine::Engine::Reset();
    engine::Engine::Current().Scenes().CreateScene("main");
    auto* manager = engine::NewObject("Tutorial")->AddComponent<TutorialManager>();
    const struct {
        const char* name;
        int bottles, badIcons;
        bool enabled;
        const char* message;
    } cases[] = {
        {"as wired", 3, 2, true, ""},
        {"two bottles", 2, 2, false, "There need to be exactly 3 bottles references in the tutorial."},
        {"one bad icon", 3, 1, false, "There need to be exactly 2 bad icons referenced for the 2nd level of the tutorial."},
        {"three bad icons", 3, 3, false, "There need to be exactly 2 bad icons referenced for the 2nd level of the tutorial."},
    };
    // The same manager serves all rows. The well-wired row comes first and turns the icons on, so
    // the next row proves that a failed check really turns them off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Null entries are enough, because the check counts the references and accepts the first
        // row with nothing but nulls in it.
        manager->bottleControllers.assign(static_cast<size_t>(c.bottles), nullptr);
        manager->badBottleHints.assign(static_cast<size_t>(c.badIcons), {});
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(manager->ValidateReferences(), c.enabled);
        const std::string written = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(manager->IconsEnabled(), c.enabled);
        // Output is compared both ways: a good wiring must stay silent, and a bad one must name
        // the list that has the wrong size.
        if (c.enabled)
            EXPECT_TRUE(written.empty()) << written;
        else
            EXPECT_NE(written.find(c.message), std::string::npos) << written;
    }
    engine::Engine::Reset();
}

}  // namespace
}  // namespace gameplay
