// The name and avatar editor in the running game: opened from the main
// menu's profile button over the simulated leaderboard, which is the board
// in use.

#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/gui/Button.h"
#include "engine/gui/InputField.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/StringVariable.h"
#include "leaderboards/profile/PlayerAvatar.h"
#include "leaderboards/profile/UserDetailsController.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeUserData.h"

namespace leaderboards {
namespace {

// Drives the profile editor by taps in the running game and checks the stored values, the board
// and the pop-up state that result. A test reaches the menu, opens the editor, acts and then
// closes it; these helpers let some extra frames pass so that the next tap meets a settled screen.
// Objects are looked up by path at each use, so none has to be held across NewProcess. What must
// outlast the process is read again after the menu has come back.
constexpr const char* kCanvas = "UI/UserDetailsCanvas";

class UserDetailsGameTest : public app::testing::GameFixture {
protected:
    // Needs the menu with no pop-up in focus, within 600 frames. A RunUntil whose condition is
    // always false is a plain wait, so its result is ignored here and in the helpers below.
    bool ReachMenu() {
        const bool reached =
            RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }, 600);
        RunUntil([] { return false; }, 30);  // the menu's opening transition
        return reached;
    }
    // The pop-up state is checked for null before its name is read, since no pop-up may be open.
    static bool EditorOpen() {
        return System()->CurrentPopupState() && System()->CurrentPopupState()->Name() == "UserDetailsPopup";
    }
    // Gives false if the button could not be tapped or the editor did not appear within 60 frames.
    // The 30 frames after that are spent in both outcomes.
    bool Open() {
        if (!player->TapButton("UI/MainMenuCanvas/Safe/EditProfileButton")) return false;
        const bool open = RunUntil(EditorOpen, 60);
        RunUntil([] { return false; }, 30);
        return open;
    }
    // Waits until no pop-up at all has the focus, so closing the editor onto another pop-up would
    // count as a failure.
    bool Close() {
        if (!player->TapButton(std::string(kCanvas) + "/Panel/CloseButton")) return false;
        const bool closed = RunUntil([] { return !System()->IsFocusedStatePopup(); }, 60);
        RunUntil([] { return false; }, 30);
        return closed;
    }
    // Null when the main scene is not loaded or the path leads nowhere. Field, Controller and
    // Avatar pass that null on, so using their result directly relies on the editor's canvas being
    // there.
    static engine::SceneObject* Find(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(app::kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static engine::InputField* Field() {
        engine::SceneObject* o = Find(std::string(kCanvas) + "/Panel/NameField");
        return o ? o->GetComponent<engine::InputField>() : nullptr;
    }
    static UserDetailsController* Controller() {
        engine::SceneObject* o = Find(kCanvas);
        return o ? o->GetComponent<UserDetailsController>() : nullptr;
    }
    static PlayerAvatar* Avatar(int n) {
        engine::SceneObject* o = Find(std::string(kCanvas) + "/Panel/AvatarGrid/Avatar" + std::to_string(n));
        return o ? o->GetComponent<PlayerAvatar>() : nullptr;
    }
    // ASSERT_TRUE leaves only this helper: a missed tap marks the test as failed, but the test
    // itself runs on. The five frames give the tap time to take effect.
    void Done() {
        ASSERT_TRUE(player->TapButton(std::string(kCanvas) + "/Panel/DoneButton"));
        RunUntil([] { return false; }, 5);
    }
    static FakeLeaderboardCaching* Board() { return Asset<FakeLeaderboardCaching>("FakeLeaderboardCaching"); }
    static std::string FakeName() { return Asset<framework::StringVariable>("PlayerData_FakeLeaderboardPlayerName")->Value(); }
    static std::string AvatarId() { return Asset<framework::StringVariable>("PlayerData_AvatarId")->Value(); }
};

TEST_F(UserDetailsGameTest, AValidNameRenamesThePlayerAndSurvivesANewProcess) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Field() && Controller() && Board()->CurrentUser());
    const std::string stored = FakeName();
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(Field()->GetText(), stored);

    std::vector<std::pair<std::string, int>> renamed;
    // Takes the place of the row renaming, so that the name and rank handed over can be recorded.
    // It is set before the refused names, which must not reach it.
    Controller()->renameRows = [&](const std::string& name, int rank) { renamed.emplace_back(name, rank); };
    int changed = 0;
    Asset<framework::SimpleEvent>("OnLeaderboardNameChanged")->Subscribe([&] { ++changed; });

    // Refused names put the stored one back and store nothing.
    for (const char* refused : {"   ", "\t "}) {
        Field()->SetText(refused);
        Done();
        EXPECT_EQ(Field()->GetText(), stored) << refused;
        EXPECT_EQ(FakeName(), stored);
    }
    EXPECT_TRUE(renamed.empty());

    // A letter outside ASCII together with markup and quotes: storage, the board and its copy must
    // all carry the text unchanged.
    Field()->SetText("Zoë <link=\"x\">7</link>");
    Done();
    const std::string name = "Zoë <link=\"x\">7</link>";
    EXPECT_EQ(FakeName(), name);
    EXPECT_EQ(Board()->CurrentUser()->name, name);
    bool inCopy = false;
    // The copy is a separate list, so the rename has to reach it as well as the current user.
    // Checking isNpc keeps a simulated player of the same name from satisfying the test.
    for (const auto& e : Board()->DataCopy()) inCopy |= !e.isNpc && e.name == name;
    EXPECT_TRUE(inCopy);
    // The subscription was made before the refused names, so a count of 1 also proves that those
    // raised nothing.
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0], std::make_pair(name, Board()->CurrentUserRank()));
    // Shown as typed, not as a link.
    engine::SceneObject* text = Find(std::string(kCanvas) + "/Panel/NameField/Text");
    EXPECT_EQ(text->GetComponent<engine::Text>()->ShownText(), name);

    ASSERT_TRUE(Close());
    // Values are now read from a newly started game, so they must have been saved. The name is a
    // local string and can still be compared.
    NewProcess();
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(FakeName(), name);
    EXPECT_EQ(Board()->CurrentUser()->name, name);
}

TEST_F(UserDetailsGameTest, AnAvatarIsStoredAtOnceAndATypedNameOnlyOnDone) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(Open());
    const std::string stored = FakeName();
    // Avatar1 in the grid goes with the id avatar_1, and so on for the other numbers used here.
    EXPECT_EQ(AvatarId(), "avatar_1");
    EXPECT_TRUE(Avatar(1)->IsSelected());
    EXPECT_TRUE(Avatar(1)->border->ActiveSelf());
    EXPECT_FALSE(Avatar(3)->border->ActiveSelf());

    ASSERT_TRUE(player->TapButton(std::string(kCanvas) + "/Panel/AvatarGrid/Avatar3"));
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(AvatarId(), "avatar_3");
    EXPECT_TRUE(Avatar(3)->IsSelected());
    EXPECT_FALSE(Avatar(1)->border->ActiveSelf());
    // Size changes along with the border: the picked avatar gets selectedSize, and the one before
    // it must return to normalSize, or two would look chosen.
    EXPECT_EQ(Avatar(3)->containerTransform->sizeDelta.x, Avatar(3)->selectedSize);
    EXPECT_EQ(Avatar(1)->containerTransform->sizeDelta.x, Avatar(1)->normalSize);

    // Closing without Done keeps the avatar and drops the typed name.
    Field()->SetText("Dropped");
    ASSERT_TRUE(Close());
    EXPECT_EQ(FakeName(), stored);
    EXPECT_EQ(AvatarId(), "avatar_3");

    // Same name, new avatar: Done stores the name again and renames the rows.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Field()->GetText(), stored);
    EXPECT_TRUE(Avatar(3)->IsSelected());
    int renamed = 0;
    Controller()->renameRows = [&](const std::string&, int) { ++renamed; };
    ASSERT_TRUE(player->TapButton(std::string(kCanvas) + "/Panel/AvatarGrid/Avatar5"));
    RunUntil([] { return false; }, 5);
    Done();
    // The count covers both the avatar tap and Done, so just one of the two may rename the rows.
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(FakeName(), stored);
    NewProcess();
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(AvatarId(), "avatar_5");
}

TEST_F(UserDetailsGameTest, TheBackKeyAndTheAutoplayerCloseTheEditor) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(Open());
    // The key is injected into the headless backend instead of tapping the close button, and the
    // pop-up must lose the focus within 60 frames.
    E().Headless()->InjectBackKey();
    ASSERT_TRUE(RunUntil([] { return !System()->IsFocusedStatePopup(); }, 60));
    RunUntil([] { return false; }, 30);
    ASSERT_TRUE(Open());
    // The last argument lets the autoplayer act during the wait. It has 200 frames to leave the
    // editor without any input from the test.
    EXPECT_TRUE(RunUntil([] { return !System()->IsFocusedStatePopup(); }, 200, true));
}

}  // namespace
}  // namespace leaderboards
