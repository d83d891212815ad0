// The editor's rules apart from the scenes: the name bounds, the online
// board's name, an editor without avatars, and the badge display.

#include "leaderboards/profile/UserDetailsController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/StringVariable.h"
#include "leaderboards/online/Badge.h"
#include "leaderboards/profile/UI_BadgeDisplay.h"

namespace leaderboards {
namespace {

// Covers the editor's rules on a bare engine with variables made by hand. The fixture wires a
// controller to one name variable per board, a flag that picks between them and an input field.
// Tests of the controller run one frame first, so that it has started, and then call its handlers
// directly. IsValidName needs none of this and is tried on its own.
TEST(UserDetailsNameTest, NamesAreOneTo64CodePointsNotAllBlank) {
    // Length is counted in code points, not bytes: 64 times é takes 128 bytes and passes, while 65
    // plain letters fail. Spaces around a visible character are allowed. The last case ends in a
    // lone lead byte, which makes the text invalid UTF-8.
    const std::pair<std::string, bool> cases[] = {
        {"A", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"   ", false},
        {"\xE3\x80\x80", false},  // an ideographic space
        {" Ann ", true},
        {"Зоя", true},
        {[] { std::string s; for (int i = 0; i < 64; ++i) s += "é"; return s; }(), true},
        {"a\xC3", false},  // cut UTF-8
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(UserDetailsController::IsValidName(name), valid) << name;
}

class UserDetailsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh engine and a scene come first, because the assets and objects below are created
        // in them. The fixture's pointers do not own these, so they must not be used after the
        // Reset in TearDown.
        engine::Engine& e = engine::Engine::Reset();
        e.Scenes().CreateScene("start");
        auto& assets = e.Assets();
        onlineName = assets.Create<framework::StringVariable>("Online");
        fakeName = assets.Create<framework::StringVariable>("Fake");
        avatarId = assets.Create<framework::StringVariable>("Avatar");
        isFake = assets.Create<framework::BoolVariable_Configurable>("IsFake");
        // False selects the online board, so onlineName is the variable that the editor shows and
        // stores to.
        isFake->SetValue(false);
        onlineName->SetValue("Stored");
        engine::SceneObject* o = e.Scenes().CreateObject("Editor");
        controller = o->AddComponent<UserDetailsController>();
        // The references are filled in before a test runs its first frame, so the controller finds
        // them when it starts.
        controller->playerNameVariable = onlineName;
        controller->fakePlayerName = fakeName;
        controller->avatarIdVariable = avatarId;
        controller->isFakeLeaderboard = isFake;
        field = e.Scenes().CreateObject("Field")->AddComponent<engine::InputField>();
        controller->inputField = field;
    }
    void TearDown() override { engine::Engine::Reset(); }

    framework::testing::LogCapture log;
    framework::StringVariable* onlineName = nullptr;
    framework::StringVariable* fakeName = nullptr;
    framework::StringVariable* avatarId = nullptr;
    framework::BoolVariable_Configurable* isFake = nullptr;
    UserDetailsController* controller = nullptr;
    engine::InputField* field = nullptr;
};

TEST_F(UserDetailsControllerTest, TheOnlineNameIsStoredOnlyWhenValid) {
    engine::Engine::Current().Loop().RunFrame();
    controller->OnOpened();
    EXPECT_EQ(field->GetText(), "Stored");
    // One character over the limit of 64: Done puts the stored name back into the field and leaves
    // the variable as it was.
    field->SetText(std::string(65, 'x'));
    controller->OnDoneClicked();
    EXPECT_EQ(field->GetText(), "Stored");
    EXPECT_EQ(onlineName->Value(), "Stored");
    field->SetText("New name");
    controller->OnDoneClicked();
    EXPECT_EQ(onlineName->Value(), "New name");
    EXPECT_EQ(fakeName->Value(), "") << "the simulated board's name is not the one in use";
}

TEST_F(UserDetailsControllerTest, AnEditorWithoutAvatarsSaysSoAtStart) {
    engine::Engine::Current().Loop().RunFrame();
    int errors = 0;
    for (const auto& l : log.crash) errors += l.find(UserDetailsController::NO_AVATARS_ERROR) != std::string::npos;
    // The fixture wires no avatars, so the first frame must report this once. It must not stop the
    // editor either, as the selection below still has to reach the variable.
    EXPECT_EQ(errors, 1);
    controller->OnAvatarSelected("avatar_2");  // nothing to highlight, still stored
    EXPECT_EQ(avatarId->Value(), "avatar_2");
}

TEST_F(UserDetailsControllerTest, ABadgeShowsItsWins) {
    Badge badge("Top10");
    badge.GiveBadge({120, "01/02/2026"});
    badge.GiveBadge({95, "03/04/2026"});
    engine::SceneObject* o = engine::Engine::Current().Scenes().CreateObject("Badge");
    auto* display = o->AddComponent<UI_BadgeDisplay>();
    auto text = [&](const char* name) { return engine::Engine::Current().Scenes().CreateObject(name)->AddComponent<engine::Text>(); };
    display->countText = text("count");
    display->scoresText = text("scores");
    display->datesText = text("dates");
    // Starting inactive proves that DisplayBadge itself makes the object visible.
    o->SetActive(false);
    display->DisplayBadge(badge);
    EXPECT_EQ(display->countText->text, "2");
    // Wins appear in the order they were given, each followed by a space, the last one included:
    // 120 and then 95 become "120 95 ".
    EXPECT_EQ(display->scoresText->text, "120 95 ");
    EXPECT_EQ(display->datesText->text, "01/02/2026 03/04/2026 ");
    EXPECT_TRUE(o->ActiveSelf());
}

}  // namespace
}  // namespace leaderboards
