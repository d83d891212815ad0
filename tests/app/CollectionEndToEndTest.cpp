// The collection screen in the running game: opened from the menu's bottom
// bar, its cells buy and choose skins and backgrounds, its grids scroll
// within their rows and open at the top, and closing reports the choices
// that changed. A run killed in the middle of a purchase keeps the coins
// and the owned list together.

#include <gtest/gtest.h>

#include "GameFixture.h"

#include <csignal>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "app/scenes/CollectionBuilder.h"
#include "app/scenes/UiKit.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/ButtonSelector.h"
#include "economy/collectables/ThemesManager.h"
#include "economy/collectables/UI_BackgroundItem.h"
#include "economy/collectables/UI_BackgroundLockedButton.h"
#include "economy/collectables/UI_BottleLockedButton.h"
#include "economy/collectables/UI_BottleItem.h"
#include "economy/collectables/UI_ThemeScroller.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "engine/gui/Button.h"
#include "engine/io/PreferenceStore.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"
#include "platform/AddressableLoader.h"
#include "platform/AnalyticsClient.h"
#include "services/localization/LocalizationSystem.h"

namespace app {
namespace {

// It ends in a slash so view names and tab paths are appended directly, while the two view names
// below carry none and CellPath adds its own.
constexpr const char* kCanvas = "UI/CollectionCanvas/Safe/";
constexpr const char* kSkins = "SkinsView";
constexpr const char* kBackgrounds = "BackgroundsView";
// A background table with a priced background that unlocks at level 20.
constexpr const char* kPricedBackgrounds =
    R"({"d":[{"id":"1","l":0,"c":0,"col":"#4CB6EA"},{"id":"2","l":20,"c":800,"col":"#3D4D92"}]})";

// The static helpers look objects and assets up afresh on each call and cache nothing, because
// Seed restarts the game in the middle of a test. A pointer kept across a Seed must be fetched
// again.
class CollectionEndToEndTest : public testing::GameFixture {
protected:
    // The loader is a singleton that outlives the test, and a failed ASSERT returns before the
    // test's own reset, so the failure switch is put back here. Otherwise later tests could
    // inherit failing loads.
    void TearDown() override {
        platform::AddressableLoader::Instance().failLoad = false;
        GameFixture::TearDown();
    }
    // Null while the main scene is not loaded or when nothing lies at the path. Many callers
    // dereference the result directly, so they must pass a path that exists.
    static engine::SceneObject* Object(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    // False means the button refused the tap, and then no frame runs. After an accepted tap 20
    // frames pass, so callers can check the resulting screen or purchase at once.
    bool Tap(const std::string& path) {
        if (!player->TapButton(path)) return false;
        Frames(20);
        return true;
    }
    bool AtMenu() { return RunUntil([] { return Screen() == "MainMenuState"; }, 600); }
    // The menu takes taps once its opening has settled.
    bool Open() {
        if (!AtMenu()) return false;
        Frames(30);
        // The order matters: Tap runs its frames first, and only then is the screen read.
        return Tap("UI/MainMenuCanvas/Safe/NavBar/NavCollection") && Screen() == "CollectionState";
    }
    // A fresh process over a store holding only `values` (a saved game).
    void Seed(const std::map<std::string, std::string>& values) {
        // The order is stop, rewrite, flush, start: the game is down while its store is emptied,
        // and the new run begins over values already flushed.
        Stop();
        auto& store = engine::PreferenceStore::Instance();
        store.Reopen(folder.path());
        store.DeleteAll();
        for (const auto& [key, value] : values) store.SetString(key, value);
        // Written after the loop, so it holds "true" even if `values` names the same key.
        store.SetString("usePlayerPrefs", "true");
        store.Flush();
        Start();
    }
    // A tap at the middle of an element that is no button (a cell's toggle).
    void TapAt(const std::string& path) {
        // The path must exist and carry a RectTransform. The tap goes to plain screen coordinates,
        // so unlike Tap it reports nothing about whether an element took it.
        const engine::Vec2 c = Object(path)->GetComponent<engine::RectTransform>()->WorldRect().Center();
        player->Tap(c.x, c.y);
        Frames(20);
    }
    // A skin table of `count` rows: every third priced at 100, the others free at level 0.
    static std::string SkinTable(int count) {
        // SkinTable(3) gives
        // {"t":[{"a":"Bottles/1","l":0,"c":0},{"a":"Bottles/2","l":0,"c":0},{"a":"Bottles/3","l":0,"c":100}]}.
        // The comma goes before each row but the first, which keeps the JSON valid.
        std::string json = R"({"t":[)";
        for (int i = 1; i <= count; ++i)
            json += std::string(i > 1 ? "," : "") + R"({"a":"Bottles/)" + std::to_string(i) + R"(","l":0,"c":)" +
                    (i % 3 == 0 ? "100" : "0") + "}";
        return json + "]}";
    }
    // CellPath(kSkins, 0, 2) is UI/CollectionCanvas/Safe/SkinsView/Grid/Content/Line0/Cell2. The
    // numbers name a place in the grid, not a skin: which address a cell shows can change.
    static std::string CellPath(const char* view, int line, int cell) {
        return std::string(kCanvas) + view + "/Grid/Content/Line" + std::to_string(line) + "/Cell" + std::to_string(cell);
    }
    // The path of the cell of `view` now showing `address`; empty when none does.
    static std::string CellShowing(const char* view, const std::string& address) {
        for (int k = 0; k < 8; ++k)
            for (int j = 0; j < 3; ++j) {
                engine::SceneObject* o = Object(CellPath(view, k, j));
                auto* item = o ? o->GetComponent<economy::UI_VisualItem>() : nullptr;
                if (item && item->address == address) return CellPath(view, k, j);
            }
        return {};
    }
    template <class T>
    static T* Cell(const char* view, const std::string& address) {
        engine::SceneObject* o = Object(CellShowing(view, address));
        return o ? o->GetComponent<T>() : nullptr;
    }
    static economy::UI_ThemeScroller* Grid(const char* view) {
        return Object(std::string(kCanvas) + view + "/Grid")->GetComponent<economy::UI_ThemeScroller>();
    }
    // Reads the value in memory; what reached the disk is checked separately in the kill test.
    static int Coins() { return Asset<economy::Resource_HardCurrency>("PlayerData_Coins")->Value(); }
    // Compares whole entries, so "Backgrounds/2" is not found in a list that holds only
    // "Backgrounds/20".
    static bool Owns(const char* list, const std::string& address) {
        const auto& owned = Asset<framework::ListVariable_String>(list)->Value();
        return std::find(owned.begin(), owned.end(), address) != owned.end();
    }
    static std::string Selected(const char* variable) { return Asset<framework::StringVariable>(variable)->Value(); }
    // Returns copies in the order the client lists them, so a result taken earlier does not grow
    // as more events are sent.
    static std::vector<platform::AnalyticsEvent> Sent(const std::string& name) {
        std::vector<platform::AnalyticsEvent> out;
        for (const auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    // Sets the switch behind the tabs directly instead of tapping. The frames after it let the
    // backgrounds grid wake and fill its cells before a test looks for one.
    void ShowBackgrounds() { Asset<framework::BoolVariable>("Collection_IsBackgroundSelection")->SetValue(true), Frames(5); }
};

TEST_F(CollectionEndToEndTest, TheMenuOpensTheSkinsTabAndTheBackKeyClosesIt) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Object(std::string(kCanvas) + kSkins)->ActiveSelf());
    EXPECT_FALSE(Object(std::string(kCanvas) + kBackgrounds)->ActiveSelf());
    // The skins tab is the inverted one: its selected look shows while the switch is off.
    auto* skinsTab = Object(std::string(kCanvas) + "Tabs/TabSkins")->GetComponent<economy::ButtonSelector>();
    auto* backgroundsTab = Object(std::string(kCanvas) + "Tabs/TabBackgrounds")->GetComponent<economy::ButtonSelector>();
    EXPECT_TRUE(skinsTab->On());
    EXPECT_EQ(skinsTab->targetImage->sprite, "button_blue");
    EXPECT_EQ(skinsTab->text->color, kit::kWhite);
    EXPECT_FALSE(backgroundsTab->On());
    EXPECT_EQ(backgroundsTab->targetImage->sprite, "button_grey");

    // One tap must flip both tabs and the visible view together, since both selectors follow the
    // same switch, one of them inverted.
    ASSERT_TRUE(Tap(std::string(kCanvas) + "Tabs/TabBackgrounds"));
    EXPECT_TRUE(Object(std::string(kCanvas) + kBackgrounds)->ActiveSelf());
    EXPECT_FALSE(skinsTab->On());
    EXPECT_TRUE(backgroundsTab->On());

    E().Headless()->InjectBackKey();
    EXPECT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 120));
}

TEST_F(CollectionEndToEndTest, TheBackgroundLockBuysOnlyAPassedAffordableBackgroundOnce) {
    struct Case {
        const char* name;
        int level, coins;
        bool ownedBefore;
        int coinsAfter;
        bool owned, shop;
    };
    // The background costs 800 and unlocks at level 20, which must be passed and not just reached:
    // level 20 with 900 coins buys nothing, level 21 with 500 opens the shop, and level 21 with
    // 900 leaves 100. The last row presses the lock of an owned background and must keep all 900.
    const Case cases[] = {
        {"level not passed yet", 20, 900, false, 900, false, false},
        {"too few coins opens the shop", 21, 500, false, 500, false, true},
        {"bought, not chosen", 21, 900, false, 100, true, false},
        {"already owned costs nothing", 21, 900, true, 900, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed({{"PlayerData_CurrentLevel", std::to_string(c.level)},
              {"PlayerData_PlayingLevel", std::to_string(c.level)},
              {"PlayerData_Coins", std::to_string(c.coins)},
              {"PlayerData_BackgroundsData", kPricedBackgrounds},
              {"PlayerData_UnlockedBackgrounds", c.ownedBefore ? "Backgrounds/1,Backgrounds/2" : "Backgrounds/1"}});
        ASSERT_TRUE(Open());
        ShowBackgrounds();
        // Looked up anew for every case, because Seed has restarted the game.
        const std::string cell = CellShowing(kBackgrounds, "Backgrounds/2");
        ASSERT_FALSE(cell.empty());
        auto* lock = Object(cell + "/Content/Locked/Hit");
        ASSERT_NE(lock, nullptr);
        if (lock->ActiveInHierarchy()) ASSERT_TRUE(Tap(cell + "/Content/Locked/Hit"));
        else lock->GetComponent<economy::UI_BackgroundLockedButton>()->OnButtonClick();  // an owned cell hides its lock
        Frames(10);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Owns("PlayerData_UnlockedBackgrounds", "Backgrounds/2"), c.owned);
        // Comparing with the expected flag also catches a shop that opens when it should not.
        EXPECT_EQ(Screen() == "ShopState", c.shop);
        // Holds in every row: buying a background does not choose it, unlike a skin.
        EXPECT_EQ(Selected("PlayerData_SelectedBackground"), "Backgrounds/1");
        // The tab's labels were set up although its grid woke after the screen opened.
        if (!c.owned) {
            auto* price = Object(cell + "/Content/Locked/Tag/Price/Text")->GetComponent<engine::Text>();
            EXPECT_EQ(price->text, "<sprite name=\"coin\">800");
            // The level tag goes away once the level is passed, so it shows at 20 and is hidden at
            // 21.
            EXPECT_EQ(Object(cell + "/Content/Locked/Tag/Level")->ActiveSelf(), c.level <= 20);
        }
        if (c.owned) {
            EXPECT_FALSE(Object(cell + "/Content/Locked")->ActiveSelf());
        }
    }
}

TEST_F(CollectionEndToEndTest, ABoughtSkinIsChosenOnceItsThemeLoadsAndADoubleTapChargesOnce) {
    // Bottles/4 costs 500, so 1200 would pay for two purchases. A second charge would leave 200,
    // which means the 700 below shows that the second press was refused for being a repeat and not
    // for lack of coins.
    Seed({{"PlayerData_Coins", "1200"}});
    ASSERT_TRUE(Open());
    const std::string cell = CellShowing(kSkins, "Bottles/4");
    ASSERT_FALSE(cell.empty());
    auto* lock = Object(cell + "/Content/Locked/Hit")->GetComponent<economy::UI_BottleLockedButton>();
    // Two presses before anything else runs, the second while the first's theme loads.
    lock->OnButtonClick();
    lock->OnButtonClick();
    // Coins and ownership change inside the press itself, before any frame runs; only the choice
    // waits for the theme.
    EXPECT_EQ(Coins(), 700);
    EXPECT_TRUE(Owns("PlayerData_UnlockedBottles", "Bottles/4"));
    EXPECT_TRUE(RunUntil([] { return Selected("SelectedBottleModel") == "Bottles/4"; }, 300));
    EXPECT_TRUE(Asset<economy::ThemesManager>("ThemesManager")->ThemeDownloaded(4));
    // Checked again after the load, so a charge made late by the second press would show.
    EXPECT_EQ(Coins(), 700);
    Frames(5);
    EXPECT_EQ(Object(cell + "/Content/Frame")->GetComponent<engine::Image>()->sprite, "collection_cell_selected");
}

TEST_F(CollectionEndToEndTest, ASkinWhoseThemeCannotLoadStaysOwnedNotChosenWithTheNoInternetPopup) {
    Seed({{"PlayerData_Coins", "600"}});
    ASSERT_TRUE(Open());
    const std::string cell = CellShowing(kSkins, "Bottles/4");
    ASSERT_FALSE(cell.empty());
    // Turned on only after the screen has opened, so that the failure meets the theme load of this
    // purchase and not the start of the game.
    platform::AddressableLoader::Instance().failLoad = true;
    ASSERT_TRUE(Tap(cell + "/Content/Locked/Hit"));
    ASSERT_TRUE(RunUntil([] { return System()->CurrentPopupState() != nullptr &&
                                     System()->CurrentPopupState()->Name() == "GenericPopup"; }, 300));
    platform::AddressableLoader::Instance().failLoad = false;
    // 600 less the price of 500: the failed load gives no coins back, and the skin stays owned.
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Owns("PlayerData_UnlockedBottles", "Bottles/4"));
    EXPECT_EQ(Selected("SelectedBottleModel"), "Bottles/1");
    auto* item = Object(cell)->GetComponent<economy::UI_BottleItem>();
    EXPECT_TRUE(item->PopupDisplayed());
    const auto* title = Object("UI/GenericPopupCanvas/Panel/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, Asset<services::LocalizationSystem>("LocalizationSystem")->Localize("no_internet_title"));
    // Until the popup's OK, the cell takes no other choice.
    ASSERT_TRUE(Tap("UI/GenericPopupCanvas/Panel/Buttons/Button"));
    // The OK tap must clear the cell's flag, or the cell would go on refusing choices after the
    // popup is gone.
    EXPECT_FALSE(item->PopupDisplayed());
}

TEST_F(CollectionEndToEndTest, CellsPastEitherEndShowNothingAndIgnoreTaps) {
    ASSERT_TRUE(Open());
    const int count = Asset<framework::IntVariable>("AvailableBottles")->Value();
    auto* item = Object(CellPath(kSkins, 0, 0))->GetComponent<economy::UI_BottleItem>();
    // Skin indexes run from 1 to count, so 0 and count + 1 are the nearest values outside on each
    // side.
    for (int index : {0, count + 1}) {
        SCOPED_TRACE(index);
        item->SetAddress(index);
        EXPECT_EQ(item->address, "");
        EXPECT_FALSE(item->content->ActiveSelf());
        // The toggle handler is called directly because the cell's content is hidden; the choice
        // must stay on Bottles/1 even so.
        item->OnItemToggled(true);
        Frames(5);
        EXPECT_EQ(Selected("SelectedBottleModel"), "Bottles/1");
    }
}

TEST_F(CollectionEndToEndTest, CellLabelsShowFreeProgressPricesAndLevelsInTheLanguage) {
    Seed({{"PlayerData_CurrentLevel", "9"}, {"PlayerData_PlayingLevel", "9"}});
    ASSERT_TRUE(Open());
    // Bottles/2 unlocks at level 4: shown at level 9 it is owned, quietly.
    EXPECT_TRUE(Owns("PlayerData_UnlockedBottles", "Bottles/2"));
    // The streamed name is evaluated only when the check fails, and it fails only with a popup
    // present, so the pointer is not null there.
    EXPECT_FALSE(System()->CurrentPopupState() && System()->CurrentPopupState()->Name() == "GenericPopup")
        << System()->CurrentPopupState()->Name();
    // Owning a skin by progress spends nothing, so no sink event may appear.
    EXPECT_TRUE(Sent("resource_sink").empty());
    EXPECT_FALSE(Object(CellShowing(kSkins, "Bottles/2") + "/Content/Locked")->ActiveSelf());

    // Bottles/4 is priced with level 0 and shows only a price; Bottles/5 below is free from level
    // 14 and shows only a level.
    const std::string priced = CellShowing(kSkins, "Bottles/4");
    auto* price = Object(priced + "/Content/Locked/Tag/Price/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(price->text, "<sprite name=\"coin\">500");
    EXPECT_TRUE(price->spriteTags);
    EXPECT_FALSE(Object(priced + "/Content/Locked/Tag/Level")->ActiveSelf()) << "level 0 is passed";

    const std::string later = CellShowing(kSkins, "Bottles/5");
    auto* level = Object(later + "/Content/Locked/Tag/Level/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(level->text, "Lvl 14");
    EXPECT_FALSE(Object(later + "/Content/Locked/Tag/Price")->ActiveSelf()) << "a free skin has no price";
    auto* localization = Asset<services::LocalizationSystem>("LocalizationSystem");
    // Kept from before the language change, since GetFont maps the original font to its
    // substitute.
    const std::string labelFont = level->font;
    localization->SetCurrentLanguage(services::LocalizationSystem::Language::Russian);
    Frames(3);
    EXPECT_EQ(level->text, "Ур. 14");
    const std::string substitute = localization->GetFont(labelFont);
    // An empty answer from GetFont means the language has no substitute, and then the label keeps
    // its own font.
    EXPECT_EQ(level->font, substitute.empty() ? labelFont : substitute);
}

TEST_F(CollectionEndToEndTest, TheGridOpensAtTheTopAndHoldsTheContentWithinItsRows) {
    // Forty skins at three a line make 14 lines, enough to need scrolling.
    Seed({{"PlayerData_BottlesData", SkinTable(40)}});
    ASSERT_TRUE(Open());
    economy::UI_ThemeScroller* grid = Grid(kSkins);
    engine::RectTransform* content = grid->Content();
    const float start = grid->StartPosition();
    ASSERT_GT(grid->MaxPosition(), start) << "the skins need more than one screen of rows";
    // Asks for 500 units past the bottom and then 500 before the top; the content must end exactly
    // at MaxPosition and StartPosition.
    for (float asked : {grid->MaxPosition() + 500.f, start - 500.f}) {
        content->SetAnchoredPosition({0.f, asked});
        // The limits are applied in this handler, which works from the position just set, so it is
        // called by hand after each move.
        grid->OnScroll({});
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, asked > start ? grid->MaxPosition() : start);
    }
    // Scroll a row down, close, reopen: at the top again, line 0 at position 1.
    content->SetAnchoredPosition({0.f, start + kCollectionRowHeight * 1.5f});
    grid->OnScroll({});
    Frames(3);
    E().Headless()->InjectBackKey();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 120));
    ASSERT_TRUE(Tap("UI/MainMenuCanvas/Safe/NavBar/NavCollection"));
    // The content pointer was taken before closing and is used again here: the canvas stays alive
    // between openings, so a reset on opening is what brings the grid back to the top.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, start);
    auto* first = Object(CellPath(kSkins, 0, 0))->GetComponent<economy::UI_VisualItem>();
    const auto& order = Asset<economy::BottleUnlockingManager>("BottleUnlockingManager")->BottlesOrder();
    EXPECT_EQ(first->address, order.front());
}

TEST_F(CollectionEndToEndTest, ClosingReportsTheSkinChoiceThatChangedOnly) {
    struct Case {
        const char* name;
        std::vector<std::string> picks;  // "buy:<address>" or "<address>"
        const char* themeSet;            // null: no report
        long long id;
    };
    // Bottles/2 is already owned at level 9 and is reported as progress, the bought one as a
    // purchase. In the last row the choice ends where it began, so closing sends nothing.
    const Case cases[] = {
        {"a bought skin", {"buy:Bottles/4"}, "purchase", 4},
        {"a free skin", {"Bottles/2"}, "progress_unlock", 2},
        {"a choice undone", {"Bottles/2", "Bottles/1"}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed({{"PlayerData_CurrentLevel", "9"}, {"PlayerData_PlayingLevel", "9"}, {"PlayerData_Coins", "900"}});
        ASSERT_TRUE(Open());
        // Later checks count from here, so events already listed do not matter.
        const std::size_t before = Sent("bottlemodel_set").size();
        for (const std::string& pick : c.picks) {
            // rfind with position 0 tests the prefix only: "buy:Bottles/4" becomes a purchase of
            // "Bottles/4", and a plain address is chosen through its frame.
            const bool buy = pick.rfind("buy:", 0) == 0;
            const std::string address = buy ? pick.substr(4) : pick;
            const std::string cell = CellShowing(kSkins, address);
            ASSERT_FALSE(cell.empty()) << address;
            if (buy) ASSERT_TRUE(Tap(cell + "/Content/Locked/Hit"));
            else TapAt(cell + "/Content/Frame");
            // Waits for each choice to land before the next pick, because a skin is chosen only
            // once its theme has loaded.
            ASSERT_TRUE(RunUntil([&] { return Selected("SelectedBottleModel") == address; }, 300)) << address;
        }
        E().Headless()->InjectBackKey();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 120));
        const auto sent = Sent("bottlemodel_set");
        ASSERT_EQ(sent.size(), before + (c.themeSet ? 1 : 0));
        if (!c.themeSet) continue;
        const platform::AnalyticsParams expected = {
            {"level", 9LL}, {"bottle_model_set_id", c.id}, {"theme_set", std::string(c.themeSet)}};
        EXPECT_EQ(sent.back().params, expected);
    }
}

// A run killed in the middle of a purchase: on disk the coins and the owned
// list are both as before or both as after, never one without the other.
TEST_F(CollectionEndToEndTest, AKillDuringAPurchaseKeepsCoinsAndTheOwnedListTogether) {
    // With 0 the run dies right after the click handler; the larger counts let later frames do
    // their saving first, so the kill falls at several points around the write.
    for (int framesBeforeKill : {0, 1, 2, 4}) {
        SCOPED_TRACE(std::to_string(framesBeforeKill) + " frames after the tap");
        Seed({{"PlayerData_CurrentLevel", "21"}, {"PlayerData_PlayingLevel", "21"}, {"PlayerData_Coins", "900"},
              {"PlayerData_BackgroundsData", kPricedBackgrounds}, {"PlayerData_UnlockedBackgrounds", "Backgrounds/1"}});
        // The parent's game is stopped before the fork, so the child starts its own run over the
        // seeded folder and the two do not run at once.
        Stop();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Start();
            // The child leaves through _exit, as an ASSERT here would only return and let it carry
            // on as a second test runner. Code 3 means the collection did not open, 4 that the
            // cell was not found.
            if (!Open()) _exit(3);
            ShowBackgrounds();
            Frames(4);  // everything before the purchase is saved
            const std::string cell = CellShowing(kBackgrounds, "Backgrounds/2");
            if (cell.empty()) _exit(4);
            // Invokes the click without Tap, whose 20 frames would run past the moment the kill is
            // meant to hit.
            Object(cell + "/Content/Locked/Hit")->GetComponent<engine::Button>()->onClick.Invoke();
            Frames(framesBeforeKill);
            // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything
            // more.
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that ended by itself never reached the kill, so its exit code is printed instead
        // of judging the disk.
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        // A separate store opened on the folder reads what the child left on disk, apart from the
        // shared instance in this process.
        engine::PreferenceStore disk(folder.path());
        const std::string coins = disk.GetString("PlayerData_Coins");
        const std::string owned = disk.GetString("PlayerData_UnlockedBackgrounds");
        const bool bought = owned.find("Backgrounds/2") != std::string::npos;
        // Either outcome is accepted, but the pair must match: owned with 900 - 800 = 100 coins,
        // or not owned with 900.
        EXPECT_EQ(coins, bought ? "100" : "900") << "owned: " << owned;
        // Brings a running game back for the next round's Seed, which begins by stopping it, and
        // for TearDown.
        Start();
    }
}

}  // namespace
}  // namespace app
