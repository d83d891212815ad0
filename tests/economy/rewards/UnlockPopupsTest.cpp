// The unlock popups over the asset service, the loader stand-in scripted:
// what each shows while its pictures load, when it retries, what its OK
// selects, and when an opening event opens it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../engine/TempFolder.h"
#include "economy/collectables/CollectablesFixture.h"
#include "economy/rewards/UI_UnlockBackground.h"
#include "economy/rewards/UI_UnlockBackgroundNoThanksButton.h"
#include "economy/rewards/UI_UnlockBackgroundOkButton.h"
#include "economy/rewards/UI_UnlockBackgroundPreview.h"
#include "economy/rewards/UI_UnlockBottleModel.h"
#include "economy/rewards/UI_UnlockBottleModelButton.h"
#include "economy/rewards/UI_UnlockBottleModelPreview.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Button.h"
#include "framework/events/PopupEvent.h"
#include "gameplay/level/LevelManager.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UIState.h"
#include "ui/states/UIStatePopup.h"
#include "ui/views/GenericPopupButton.h"
#include "ui/states/UISystem.h"

namespace economy {
namespace {

using Strings = std::vector<std::string>;

engine::SceneObject* UiObject(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* o = engine::NewObject(name, parent);
    o->AddComponent<engine::RectTransform>();
    return o;
}

engine::Image* ImageObject(const std::string& name, engine::SceneObject* parent) {
    return UiObject(name, parent)->AddComponent<engine::Image>();
}

// Builds one popup at a time over real state, pause and asset objects. The unlock event starts the
// loading, and the next-level press or the win screen's display event then opens the popup,
// depending on fromWinScreen. Opening goes through the pause handler, so a popup counts as showing
// when its state is the UI system's current popup state. The counters record what the popups
// report back.
class UnlockPopupsTest : public testing::CollectablesFixture {
protected:
    void SetUp() override {
        CollectablesFixture::SetUp();
        // The loader is set up after the base fixture, and the tests that call its ResetForTests
        // mid-way and need the cache folder set it again.
        loader().SetCacheFolder(cache.path());
        auto& db = E().Assets();
        E().Scenes().CreateScene("main");
        ui = db.Create<ui::UISystem>("UISystem");
        auto* empty = State<ui::UIStatePopup>("EmptyPopup");
        // The empty popup is handed over before Reset and Initialize, and the pause handler below
        // gets the same one, so both agree on what no popup means.
        ui->SetEmptyPopup(empty);
        ui->Reset();
        ui->Initialize();
        gameplay = State<ui::UIState>("GameplayState");
        win = State<ui::UIStatePopup>("WinScreen");
        popupState = State<ui::UIStatePopup>("UnlockPopup");
        canPause = db.Create<framework::BoolVariable>("CanPause");
        canPause->SetValue(true);
        auto* gameOn = db.Create<framework::BoolVariable>("IsGameOn");
        pause = db.Create<ui::PauseHandler>("PauseHandler");
        pause->uiSystem = ui;
        pause->gameState = gameplay;
        pause->emptyPopupState = empty;
        pause->isGameOn = gameOn;
        pause->canPause = canPause;
        fromWinScreen = db.Create<framework::BoolVariable>("FromWinScreen");
        nextLevel = db.Create<framework::SimpleEvent>("NextLevel");
        display = db.Create<framework::SimpleEvent>("Display");
        unlock = db.Create<framework::StringActionEvent>("Unlock");
        levels = db.Create<gameplay::LevelManager>("Levels");
        popupOpen = db.Create<framework::PopupEvent>("PopupOpen");
        popupClose = db.Create<framework::SimpleEvent>("PopupClose");
        themeChosen = db.Create<framework::SimpleEvent>("ThemeChosen");
        // Plays the part of the generic message popup: it records the texts with the time they
        // came and presses the button at once. A message without exactly one button is recorded
        // with an empty button text and nothing is pressed.
        popupOpen->Subscribe(framework::PopupEvent::ListenerType(
            [this](const std::string& title, const std::string& message, const std::vector<ui::GenericPopupButton>& b) {
                noInternet.push_back({title, message, b.size() == 1 ? b.front().text : std::string()});
                noInternetAt.push_back(Now());
                if (b.size() == 1) b.front().action();
            }));
        popupClose->Subscribe(framework::SimpleEvent::ListenerType([this] { ++noInternetClosed; }));

        // A manager whose built-in previews the test sets, over the fixture's variables.
        auto result = db.LoadDocuments({{"popup_backgrounds.json", R"({
            "type": "BackgroundsUnlockingManager", "name": "PopupBackgrounds",
            "_assetManagementSystem": "AssetManagementSystem", "_backgroundsVariableConfigurable": "BackgroundsRemote",
            "_availableBackgrounds": "BackgroundsCount", "_backgroundsDataVariable": "BackgroundsSaved",
            "_levelVariable": "Level", "_currentLevel": "Level", "_unlockedBackgrounds": "OwnedBackgrounds",
            "_selectedBackground": "SelectedBackground",
            "_backgroundsPreview": [{"address": "Backgrounds/2", "preview": "preview_two"}]})"}});
        ASSERT_TRUE(result.Ok()) << result.errors.front();
        backgroundTable = db.Find<BackgroundsUnlockingManager>("PopupBackgrounds");
        // A row gives the id, the level that unlocks the item and its price. Backgrounds 1 to 3
        // are free and 4 costs 400; of these, 2 alone has a built-in preview. The skins follow the
        // same pattern, with Bottles/3 priced at 250.
        BackgroundRows({Row("1", 0, 0), Row("2", 3, 0), Row("3", 5, 0), Row("4", 7, 400)});
        backgroundTable->InitializeData();
        SkinRows({{"Bottles/1", 0, 0}, {"Bottles/2", 3, 0}, {"Bottles/3", 5, 250}});
        skins->Initialize();

        ui->ChangeState(gameplay);
        Frames(2);
    }
    void TearDown() override {
        // The loader is reached through a static accessor, so its offline flag and recorded calls
        // are cleared before the base fixture takes the rest down.
        loader().ResetForTests();
        CollectablesFixture::TearDown();
    }

    template <class T>
    T* State(const std::string& name) {
        T* s = E().Assets().Create<T>(name);
        s->SetSystem(ui);
        return s;
    }

    // A remote catalogue entry for each address: with the loader offline,
    // its download and so its load fail. Local entries load their sprite.
    void Content(Strings offline, Strings local) {
        std::string json = R"({"entries": [)";
        // One flag serves both loops, so a comma also separates the last offline entry from the
        // first local one.
        bool first = true;
        for (const std::string& a : offline) {
            json += std::string(first ? "" : ",") + R"({"address": ")" + a + R"(", "file": ")" + SpriteOf(a) +
                    R"(.png", "size": 10, "sha256": ")" + std::string(64, '0') + R"("})";
            first = false;
        }
        for (const std::string& a : local) {
            json += std::string(first ? "" : ",") + R"({"address": ")" + a + R"(", "sprite": ")" + SpriteOf(a) + R"("})";
            first = false;
        }
        json += "]}";
        std::string error;
        // A fatal assertion in a helper leaves the helper alone; the calling test would run on
        // after a bad catalogue, with the failure already recorded.
        ASSERT_TRUE(loader().ReadCatalog(json, error)) << error;
        // Set on every call, even with no offline entries: local entries still load, since they
        // name their sprite directly. A second call that lists an address as local is how a test
        // lets a missing picture arrive.
        loader().offline = true;
    }
    static int LoadsOf(const std::string& address) { return Calls("load " + address); }
    // Each load's handle ended: as many releases as loads.
    static int ReleasesOf(const std::string& address) { return Calls("release " + address); }
    // Counts exact matches in the loader's call record, so the address must include its index, as
    // in Backgrounds/2[2].
    static int Calls(const std::string& call) {
        const auto& calls = loader().Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // The popup holds no load of the address.
    bool LetGo(const std::string& address, const engine::Object* popup) const {
        // The entry itself may remain because another object holds it, so the check is for this
        // popup among the holders and not for the entry being gone.
        auto entry = assets->Find(address);
        return !entry || !entry->references.count(popup);
    }

    template <class Popup>
    void Wire(Popup* p) {
        p->uiSystem = ui;
        // The state the popup is active in and the state it opens are the same one, which is also
        // the state Showing() compares with.
        p->activeStates = {popupState};
        p->unlockState = popupState;
        p->onNextLevelButtonPress = nextLevel;
        p->onUnlockedPopupDisplay = display;
        p->showRewardsInWinScreen = fromWinScreen;
        p->pauseHandler = pause;
        p->onUnlock = unlock;
        p->assetManagementSystem = assets;
        p->levelManager = levels;
        p->onPopupClosed += framework::Listener<>([this] { ++closedReports; });
    }

    // The background popup as the scene builds it; `winScreen` picks its opening event.
    void MakeBackgroundPopup(bool winScreen) {
        fromWinScreen->SetValue(winScreen);
        engine::SceneObject* canvas = UiObject("BackgroundPopup", nullptr);
        // The canvas stays inactive while components are added and wired, so that none of them
        // becomes active with references still missing. It is activated at the end and given a
        // frame to start.
        canvas->SetActive(false);
        background = canvas->AddComponent<UI_UnlockBackground>();
        Wire(background);
        background->backgroundsUnlockingManager = backgroundTable;
        engine::SceneObject* frame = UiObject("Frame", canvas);
        auto* preview = frame->AddComponent<UI_UnlockBackgroundPreview>();
        // The fixture keeps its own pointer to each image. Building another popup overwrites them,
        // so they describe the popup built last.
        preview->image = picture = ImageObject("Picture", frame);
        preview->loadingImage = loading = ImageObject("Loading", frame);
        preview->uiUnlockBackground = background;
        engine::SceneObject* okObject = UiObject("Ok", canvas);
        ok = okObject->AddComponent<engine::Button>();
        auto* select = okObject->AddComponent<UI_UnlockBackgroundOkButton>();
        select->selectedBackground = selectedBackground;
        select->bottleUnlockingManager = backgroundTable;
        select->unlockBackground = background;
        // The popup shows and hides this object, and OkShown() reads the same one.
        background->unlockButton = okObject;
        engine::SceneObject* otherObject = UiObject("NoThanks", canvas);
        noThanks = otherObject->AddComponent<engine::Button>();
        otherObject->AddComponent<UI_UnlockBackgroundNoThanksButton>()->unlockBackground = background;
        canvas->SetActive(true);
        Frames(1);
    }

    // Differs from the background popup in three ways: it has two pictures, content and margin, it
    // is given the events that open and close the no-internet message, and it has no second
    // button. It shares the loading and ok pointers with the background popup, so the old popup
    // must be destroyed before the next is built.
    void MakeSkinPopup(bool winScreen) {
        fromWinScreen->SetValue(winScreen);
        engine::SceneObject* canvas = UiObject("SkinPopup", nullptr);
        canvas->SetActive(false);
        skin = canvas->AddComponent<UI_UnlockBottleModel>();
        Wire(skin);
        skin->popupEvent = popupOpen;
        skin->closePopupEvent = popupClose;
        engine::SceneObject* frame = UiObject("Frame", canvas);
        auto* preview = frame->AddComponent<UI_UnlockBottleModelPreview>();
        preview->contentImage = content = ImageObject("Content", frame);
        preview->marginImage = margin = ImageObject("Margin", frame);
        preview->loadingImage = loading = ImageObject("Loading", frame);
        engine::SceneObject* okObject = UiObject("Ok", canvas);
        ok = okObject->AddComponent<engine::Button>();
        auto* select = okObject->AddComponent<UI_UnlockBottleModelButton>();
        select->selectedBottleModel = selectedBottle;
        select->onSelectBottleTheme = themeChosen;
        select->bottleUnlockingManager = skins;
        select->unlockBottleModel = skin;
        skin->unlockButton = okObject;
        canvas->SetActive(true);
        Frames(1);
    }

    // The level end's announcement; its callback resumes play as the game's does.
    void Unlock(const std::string& address) {
        // The callback is kept until the popup closes, so completes tells whether play was
        // resumed, and how often.
        unlock->Invoke(address, [this] {
            ++completes;
            pause->Unpause();
        });
    }
    bool Showing() const { return ui->CurrentPopupState() == popupState; }
    // Reads activity through the parents as well: in a hidden popup the answer is false whatever
    // the image's own state. A false result says something about the image only once Showing()
    // holds.
    static bool Shown(const engine::Image* image) { return image->Owner()->ActiveInHierarchy(); }
    bool OkShown() const { return ok->Owner()->ActiveInHierarchy(); }

    testing_support::TempFolder cache{"unlock-popups"};
    ui::UISystem* ui = nullptr;
    ui::UIStateBase *gameplay = nullptr, *win = nullptr, *popupState = nullptr;
    framework::BoolVariable *canPause = nullptr, *fromWinScreen = nullptr;
    ui::PauseHandler* pause = nullptr;
    framework::SimpleEvent *nextLevel = nullptr, *display = nullptr, *popupClose = nullptr, *themeChosen = nullptr;
    framework::StringActionEvent* unlock = nullptr;
    framework::PopupEvent* popupOpen = nullptr;
    gameplay::LevelManager* levels = nullptr;
    BackgroundsUnlockingManager* backgroundTable = nullptr;
    UI_UnlockBackground* background = nullptr;
    UI_UnlockBottleModel* skin = nullptr;
    engine::Image *picture = nullptr, *loading = nullptr, *content = nullptr, *margin = nullptr;
    engine::Button *ok = nullptr, *noThanks = nullptr;
    struct Message { std::string title, message, button; };
    std::vector<Message> noInternet;
    // Runs parallel to noInternet: the same index gives the message and the time it arrived.
    std::vector<double> noInternetAt;
    int noInternetClosed = 0, closedReports = 0, completes = 0;
};

TEST_F(UnlockPopupsTest, ABackgroundOfflineWithABuiltInPreviewShowsItWithoutOkAndTriesOnce) {
    // The picture can't be downloaded, yet this background has the built-in preview_two, so
    // LoadedPreview() turns true after the failed load.
    Content({"Backgrounds/2[2]"}, {});
    MakeBackgroundPopup(false);
    Unlock("Backgrounds/2");
    ASSERT_TRUE(Until([&] { return background->LoadedPreview(); }));
    nextLevel->Invoke();
    ASSERT_TRUE(Showing());
    // Long enough for three retries at one a second, so a load count still at 1 means that none
    // was scheduled.
    Seconds(3.5);
    EXPECT_EQ(picture->sprite, "preview_two");
    EXPECT_TRUE(Shown(picture));
    EXPECT_FALSE(Shown(loading));
    EXPECT_FALSE(OkShown());
    EXPECT_EQ(LoadsOf("Backgrounds/2[2]"), 1) << "no retry";
    EXPECT_EQ(ReleasesOf("Backgrounds/2[2]"), 1) << "the failed try let its handle go";
}

TEST_F(UnlockPopupsTest, ABackgroundWithNeitherRetriesEachSecondUntilItsPictureArrivesOrThePopupCloses) {
    enum class End { Arrives, Closes, Covered };
    struct Case { const char* name; End end; };
    // All three cases go through the same failed loading and differ in what ends it, so the checks
    // after the branches must hold for each ending.
    for (const Case& c : {Case{"the picture arrives", End::Arrives}, Case{"the popup closes", End::Closes},
                          Case{"another popup takes its place", End::Covered}}) {
        SCOPED_TRACE(c.name);
        assets->Reset();  // nothing of the last case kept in memory
        loader().ResetForTests();
        loader().SetCacheFolder(cache.path());
        Content({"Backgrounds/3[2]"}, {});
        MakeBackgroundPopup(true);
        level->SetValue(6);  // level 5 just won: its background is 3
        Unlock("Backgrounds/3");
        Frames(5);
        // Unlike the skin popup, this one opens with nothing loaded and shows its loading image in
        // the meantime.
        display->Invoke();  // the win screen opens it while it loads
        ASSERT_TRUE(Showing());
        EXPECT_TRUE(Shown(loading));
        EXPECT_FALSE(Shown(picture));
        const double start = Now();
        Seconds(3.2);
        // The first try comes with the unlock and the others follow about a second apart: over
        // roughly 3.2 seconds that makes four, and the bounds leave one either way for frame
        // timing.
        const int tries = LoadsOf("Backgrounds/3[2]");
        EXPECT_GE(tries, 3);
        EXPECT_LE(tries, 5) << "about one a second";
        if (c.end == End::Arrives) {
            // The loader stays offline here; the address now has a local sprite, so the next retry
            // succeeds and OK appears without the popup being reopened.
            Content({}, {"Backgrounds/3[2]"});
            ASSERT_TRUE(Until([&] { return OkShown(); }));
            EXPECT_EQ(picture->sprite, "Backgrounds_3_2");
            EXPECT_TRUE(Shown(picture));
            EXPECT_FALSE(Shown(loading));
            EXPECT_LE(Now() - start, 5.0);
        } else if (c.end == End::Closes) {
            noThanks->Press();
            EXPECT_FALSE(Showing());
            EXPECT_EQ(closedReports, 1);
        } else {
            // The win screen replaces the popup without either button being pressed, so the popup
            // has to notice the state change by itself to stop retrying.
            ui->ChangeState(win);
            Frames(1);
            EXPECT_FALSE(Showing());
        }
        const int after = LoadsOf("Backgrounds/3[2]");
        Seconds(3);
        EXPECT_EQ(LoadsOf("Backgrounds/3[2]"), after) << "no retry after that";
        // Every failed try let its handle go; the one that brought the picture is held.
        EXPECT_EQ(ReleasesOf("Backgrounds/3[2]"), after - (c.end == End::Arrives ? 1 : 0));
        // Each ending leaves a different popup open: the unlock popup after the arrival, the win
        // screen after being covered. Both are closed before the object is destroyed so that the
        // next case starts from plain gameplay.
        if (Showing()) ok->Press();
        if (ui->CurrentPopupState() == win) ui->OnBack();
        background->Owner()->Destroy();
        Frames(1);
        closedReports = 0;
    }
}

TEST_F(UnlockPopupsTest, RetriesStopAtTheNextLevelStart) {
    Content({"Backgrounds/3[2]"}, {});
    MakeBackgroundPopup(false);
    Unlock("Backgrounds/3");
    // Tries fall at about 0 and 1 seconds, so stopping at 1.5 catches exactly two, with the third
    // still waiting. The popup has not been opened, which shows that retrying doesn't depend on it
    // being visible.
    Seconds(1.5);  // between two tries
    const int before = LoadsOf("Backgrounds/3[2]");
    EXPECT_EQ(before, 2);
    levels->OnLevelStarted(gameplay::LevelStartedData());
    Seconds(3);
    EXPECT_EQ(LoadsOf("Backgrounds/3[2]"), before) << "no try after it";
    EXPECT_TRUE(background->Stopped());
}

TEST_F(UnlockPopupsTest, ASkinWithOnlyItsOutlineNeitherWarnsNorRetries) {
    // Index 1 is the outline and index 2 the content. The outline alone is enough for
    // LoadedPreview() and so for the popup to open, but the content stays behind the loading image
    // and OK is withheld.
    Content({"Bottles/2[2]"}, {"Bottles/2[1]"});
    MakeSkinPopup(false);
    Unlock("Bottles/2");
    ASSERT_TRUE(Until([&] { return skin->LoadedPreview(); }));
    nextLevel->Invoke();
    ASSERT_TRUE(Showing());
    // A warning would come after one second and retries once a second, so three quiet seconds rule
    // out both.
    Seconds(3);
    EXPECT_TRUE(noInternet.empty());
    EXPECT_EQ(LoadsOf("Bottles/2[2]"), 1);
    EXPECT_TRUE(Shown(loading));
    EXPECT_FALSE(Shown(content));
    EXPECT_FALSE(OkShown());
    // Outline first, in download and in load.
    EXPECT_EQ(Loads(), (Strings{"Bottles/2[1]", "Bottles/2[2]"}));
}

TEST_F(UnlockPopupsTest, ASkinWithNeitherWarnsASecondLaterAndRetriesUntilBothArrive) {
    Content({"Bottles/2[1]", "Bottles/2[2]"}, {});
    MakeSkinPopup(true);
    // Time is taken just before the unlock because the warning is measured from the first try and
    // not from an opening of the popup.
    const double start = Now();
    Unlock("Bottles/2");
    Seconds(0.8);
    EXPECT_TRUE(noInternet.empty()) << "not before a second";
    // This opening attempt falls between the first try and the warning. It is turned down and
    // reported closed, yet the loading goes on: the warning and further tries still follow.
    display->Invoke();
    EXPECT_FALSE(Showing()) << "nothing loaded opens nothing";
    EXPECT_EQ(closedReports, 1) << "reported closed at once";
    // Brings the clock to about 1.2 seconds, just past the point where the warning is due.
    Seconds(0.4);
    ASSERT_EQ(noInternet.size(), 1u);
    EXPECT_EQ(noInternet[0].title, "no_internet_connection");
    EXPECT_EQ(noInternet[0].message, "no_internet_background");
    EXPECT_EQ(noInternet[0].button, "ok");
    EXPECT_EQ(noInternetClosed, 1) << "its one button closes the generic popup";
    EXPECT_GE(noInternetAt[0] - start, 1.0);
    EXPECT_LE(noInternetAt[0] - start, 1.25) << "a second after the first try";
    Seconds(2);
    EXPECT_GE(LoadsOf("Bottles/2[1]"), 3);
    Content({}, {"Bottles/2[1]", "Bottles/2[2]"});
    ASSERT_TRUE(Until([&] { return skin->LoadedPreview(); }));
    // The handle of the successful load is still held, so each address has one release fewer than
    // loads.
    for (const char* address : {"Bottles/2[1]", "Bottles/2[2]"})
        EXPECT_EQ(ReleasesOf(address), LoadsOf(address) - 1) << address << ": every failed try let its handle go";
    // The same event that opened nothing earlier now opens the popup, since both pictures are in
    // memory.
    display->Invoke();
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(OkShown());
    EXPECT_EQ(content->sprite, "Bottles_2_2");
    EXPECT_EQ(margin->sprite, "Bottles_2_1");
    EXPECT_FALSE(Shown(loading));
    // Several tries failed after the first warning, so a count of 1 shows that the message is not
    // repeated with them.
    EXPECT_EQ(noInternet.size(), 1u) << "told once";
}

TEST_F(UnlockPopupsTest, OkSelectsAFreeItemAndOnlyClosesOnAPricedOne) {
    struct Case { const char* name; bool skinPopup; const char* key; const char* selectedAfter; };
    // The fourth column is the selection expected after OK. For priced items it is the starting
    // one, because unlocking makes them available to buy without putting them in use.
    const Case cases[] = {
        {"free background", false, "Backgrounds/2", "Backgrounds/2"},
        {"priced background", false, "Backgrounds/4", "Backgrounds/1"},
        {"free skin", true, "Bottles/2", "Bottles/2"},
        {"priced skin", true, "Bottles/3", "Bottles/1"},
    };
    int chosen = 0;
    themeChosen->Subscribe(framework::SimpleEvent::ListenerType([&chosen] { ++chosen; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loader().ResetForTests();
        // Both indexes are listed for backgrounds too, so one catalogue shape serves either kind
        // of popup.
        Catalogue({std::string(c.key) + "[1]", std::string(c.key) + "[2]"});
        selectedBackground->SetValue("Backgrounds/1");
        selectedBottle->SetValue("Bottles/1");
        chosen = 0;
        if (c.skinPopup) MakeSkinPopup(false);
        else MakeBackgroundPopup(false);
        completes = closedReports = 0;
        Unlock(c.key);
        ASSERT_TRUE(Until([&] { return c.skinPopup ? skin->LoadedPreview() : background->LoadedPreview(); }));
        nextLevel->Invoke();
        ASSERT_TRUE(Showing());
        ASSERT_TRUE(OkShown());
        ok->Press();
        ok->Press();  // a second press closes nothing more
        EXPECT_EQ((c.skinPopup ? selectedBottle : selectedBackground)->Value(), c.selectedAfter);
        // The theme event is raised by the skin popup's OK even when the skin is priced and the
        // selection stays as it was; two presses still raise it once.
        EXPECT_EQ(chosen, c.skinPopup ? 1 : 0);
        EXPECT_FALSE(Showing());
        EXPECT_EQ(ui->CurrentState(), gameplay);
        // One completion and one closed report after two presses: the second press must neither
        // resume play again nor go back a further state.
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(closedReports, 1);
        // The asset service records its holders as plain engine objects, and the cast gives both
        // branches of the choice a common type.
        const engine::Object* popup = c.skinPopup ? static_cast<engine::Object*>(skin) : background;
        for (const char* index : {"[1]", "[2]"})
            EXPECT_TRUE(LetGo(c.key + std::string(index), popup)) << "the closed popup let its pictures go";
        (c.skinPopup ? skin->Owner() : background->Owner())->Destroy();
        Frames(1);
    }
}

TEST_F(UnlockPopupsTest, AnOpeningEventWithNothingPendingOpensNothingAndReportsClosed) {
    Catalogue({"Backgrounds/2[2]", "Bottles/2[1]", "Bottles/2[2]"});
    struct Case { const char* name; bool skinPopup; bool winScreen; int levelNow; bool opens; };
    // The level in play is one past the level just won. At 4 the won level is 3, whose background
    // 2 has a built-in preview; at 5 it is 4, for which no row exists. No case announces an
    // unlock.
    const Case cases[] = {
        {"background, next-level press", false, false, 4, false},
        {"skin, next-level press", true, false, 4, false},
        {"skin, win screen", true, true, 4, false},
        // The win screen's background popup shows the level's built-in preview even unannounced.
        {"background, win screen, the level has one", false, true, 4, true},
        {"background, win screen, the level has none", false, true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->SetValue(c.levelNow);
        if (c.skinPopup) MakeSkinPopup(c.winScreen);
        else MakeBackgroundPopup(c.winScreen);
        closedReports = completes = 0;
        // Pausing with the win screen puts it underneath, so closing the unlock popup, or failing
        // to open it, must leave the win screen as the current popup.
        pause->Pause(win);  // the popups open over the win screen
        ASSERT_EQ(ui->CurrentPopupState(), win);
        (c.winScreen ? display : nextLevel)->Invoke();
        EXPECT_EQ(Showing(), c.opens);
        // An opening that comes to nothing still has to report closed, once, so that whoever waits
        // for the popup can go on.
        EXPECT_EQ(closedReports, c.opens ? 0 : 1);
        EXPECT_EQ(ui->CurrentState(), gameplay);
        if (c.opens) {
            EXPECT_EQ(picture->sprite, "preview_two");
            EXPECT_FALSE(OkShown());
            noThanks->Press();
            noThanks->Press();  // a second press goes back no further
            EXPECT_FALSE(Showing());
            EXPECT_EQ(closedReports, 1);
        }
        EXPECT_EQ(ui->CurrentPopupState(), win);
        // The other event is not followed.
        (c.winScreen ? nextLevel : display)->Invoke();
        EXPECT_FALSE(Showing());
        // Stays at 1 in every case: the report came either from the refused opening or from the No
        // Thanks press, and the event not followed adds none.
        EXPECT_EQ(closedReports, 1);
        pause->Unpause();
        (c.skinPopup ? skin->Owner() : background->Owner())->Destroy();
        Frames(1);
    }
}

TEST_F(UnlockPopupsTest, ARefusedPauseReportsClosedAndLeavesTheNextCloseWorking) {
    Catalogue({"Backgrounds/2[2]"});
    MakeBackgroundPopup(true);
    Unlock("Backgrounds/2");
    ASSERT_TRUE(Until([&] { return background->LoadedPreview(); }));
    // The win screen is paused in while pausing is still allowed; with the flag off beforehand
    // this step would be refused as well.
    pause->Pause(win);
    ASSERT_EQ(ui->CurrentPopupState(), win);
    canPause->SetValue(false);  // a pour still runs
    // The picture is loaded and the unlock is pending, so the refused pause is the one reason left
    // for the popup not to open.
    display->Invoke();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(closedReports, 1);
    canPause->SetValue(true);
    // A refused opening must leave no trace in the pause handler; otherwise this close would be
    // spent on a popup that never opened and the win screen would stay.
    pause->Unpause();  // the win screen's own close still closes it
    EXPECT_NE(ui->CurrentPopupState(), win);
}

}  // namespace
}  // namespace economy
