// The skin and background tables: the unlock rule, the display order, the
// first start's capture and pruning, the selection's fallback and the
// replacement grant.

#include <gtest/gtest.h>

#include "CollectablesFixture.h"
#include "economy/collectables/UnlockTable.h"
#include "framework/runtime/LogCapture.h"

namespace economy {
namespace {

using testing::CollectablesFixture;
using Strings = std::vector<std::string>;

class UnlockingTest : public CollectablesFixture {
protected:
    // A start that is not the first: the saved table is the given rows.
    void SavedSkins(std::vector<framework::BottlesUnlock> rows) {
        // With a saved table present, the manager reads these rows and the capture and pruning of
        // a first start do not run.
        bottlesSaved->SetValue(std::make_shared<framework::BottlesData>(framework::BottlesData{std::move(rows)}));
    }
};

// A skin is free when its price is 0 and the player's level is above the row's level. Bottles/2
// has level 5, so it is locked at 5 and free at 6. Bottles/3 costs 100 and stays locked even at
// 500, as does an address the table lacks.
TEST_F(UnlockingTest, TheRuleFreesAFreeSkinAboveItsLevelAndNeverAPricedOne) {
    SkinRows({{"Bottles/1", 0, 0}, {"Bottles/2", 5, 0}, {"Bottles/3", 0, 100}});
    skins->Initialize();
    struct Case { const char* address; int level; bool unlocked; };
    for (const Case& c : {Case{"Bottles/1", 1, true}, Case{"Bottles/2", 5, false}, Case{"Bottles/2", 6, true},
                          Case{"Bottles/3", 1, false}, Case{"Bottles/3", 500, false}, Case{"Bottles/9", 500, false}}) {
        SCOPED_TRACE(std::string(c.address) + " at level " + std::to_string(c.level));
        level->SetValue(c.level);
        EXPECT_EQ(skins->Helper()->IsBottleUnlocked(c.address), c.unlocked);
    }
}

TEST_F(UnlockingTest, TheDisplayOrderSortsByLevelOrPriceFirstAndKeepsTiesInTableOrder) {
    const std::vector<framework::BottlesUnlock> rows = {
        {"Bottles/1", 3, 0}, {"Bottles/2", 0, 200}, {"Bottles/3", 0, 0}, {"Bottles/4", 3, 0}, {"Bottles/5", 1, 100}};
    struct Case { bool freeFirst; Strings order; };
    // With the switch off the order goes by level, then price: Bottles/2 at level 0 and price 200
    // comes before Bottles/5 at level 1. With it on the price goes first, so the free level-3
    // skins precede both. Bottles/1 and Bottles/4 tie either way.
    for (const Case& c : {Case{false, {"Bottles/3", "Bottles/2", "Bottles/5", "Bottles/1", "Bottles/4"}},
                          Case{true, {"Bottles/3", "Bottles/1", "Bottles/4", "Bottles/5", "Bottles/2"}}}) {
        SCOPED_TRACE(c.freeFirst);
        SkinRows(rows);
        bottlesSaved->SetValue(nullptr);
        skins->displayFreeFirst = c.freeFirst;
        skins->Initialize();
        EXPECT_EQ(skins->BottlesOrder(), c.order);
    }
}

TEST_F(UnlockingTest, AFirstStartKeepsLevelZeroAndBoughtSkinsAndSelectsTheFirstOfTheOrder) {
    SkinRows({{"Bottles/2", 3, 0}, {"Bottles/1", 0, 0}, {"Bottles/4", 2, 300}});
    ownedBottles->SetValue({"Bottles/1", "Bottles/2", "Bottles/4", "Bottles/9"});
    // Skin 4 is owned and bought, and a first start still moves the selection away from it. By
    // level the order is Bottles/1, Bottles/4, Bottles/2, hence the first one below.
    selectedBottle->SetValue("Bottles/4");
    skins->Initialize();
    ASSERT_TRUE(bottlesSaved->Value());
    EXPECT_EQ(bottlesSaved->Value()->t.size(), 3u) << "the table is captured";
    EXPECT_EQ(count->Value(), 3);
    EXPECT_EQ(ownedBottles->Value(), (Strings{"Bottles/1", "Bottles/4", "Bottles/9"}))
        << "the level-3 skin goes; the bought one and one the table lacks stay";
    EXPECT_EQ(selectedBottle->Value(), "Bottles/1");
    EXPECT_TRUE(skins->Initialized());
}

TEST_F(UnlockingTest, ASelectionThatIsNeitherFreeNorOwnedMovesToTheNextOwnedSkin) {
    const std::vector<framework::BottlesUnlock> rows = {
        {"Bottles/1", 0, 0}, {"Bottles/4", 0, 300}, {"Bottles/7", 0, 0}, {"Bottles/9", 0, 900}};
    struct Case { const char* selected; Strings owned; const char* after; };
    // In these cases the step goes to an owned skin with a higher number: from 4 past 1 to 7. Skin
    // 9 is priced and not owned, but no owned number is above it, so the selection stays.
    for (const Case& c : {Case{"Bottles/4", {"Bottles/1", "Bottles/7"}, "Bottles/7"},
                          Case{"Bottles/9", {"Bottles/1", "Bottles/7", "Bottles/4"}, "Bottles/9"},
                          // Bought and owned: it stays after a restart.
                          Case{"Bottles/4", {"Bottles/1", "Bottles/7", "Bottles/4"}, "Bottles/4"}}) {
        SCOPED_TRACE(c.selected);
        SavedSkins(rows);
        ownedBottles->SetValue(c.owned);
        selectedBottle->SetValue(c.selected);
        skins->Initialize();
        EXPECT_EQ(selectedBottle->Value(), c.after);
    }
    // The helper's own step walks the owned list in order.
    ownedBottles->SetValue({"Bottles/1", "Bottles/7", "Bottles/4"});
    selectedBottle->SetValue("Bottles/4");
    skins->Helper()->SelectNextBottle();
    EXPECT_EQ(selectedBottle->Value(), "Bottles/7");
}

TEST_F(UnlockingTest, ASecondStartGivesTheSameDataAndOrder) {
    SkinRows({{"Bottles/1", 0, 0}, {"Bottles/3", 2, 0}, {"Bottles/2", 0, 50}});
    skins->Initialize();
    // These are copies, so the second start cannot change what it is compared with.
    const auto data = skins->BottlesUnlockData();
    const auto order = skins->BottlesOrder();
    const auto owned = ownedBottles->Value();
    SkinRows({{"Bottles/8", 0, 0}});  // a later remote table does not reach a player with a saved one
    skins->Initialize();
    ASSERT_EQ(skins->BottlesUnlockData().size(), data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(skins->BottlesUnlockData()[i].first, data[i].first);
        EXPECT_EQ(skins->BottlesUnlockData()[i].second.level, data[i].second.level);
    }
    EXPECT_EQ(skins->BottlesOrder(), order);
    EXPECT_EQ(ownedBottles->Value(), owned);
}

TEST_F(UnlockingTest, BadRowsAreSkippedByNameAndATableWithoutAGoodRowIsNeverCaptured) {
    framework::testing::LogCapture log;
    bottlesRemote->SetDefault(std::make_shared<framework::BottlesData>(framework::BottlesData{{{"Bottles/1", 0, 0}}}));
    // Each row breaks one rule: a wrong prefix, a comma, a dotted path step, a second slash, a
    // negative level and a negative price.
    SkinRows({{"Skins/2", 0, 0}, {"Bottles/2,3", 0, 0}, {"Bottles/../4", 0, 0}, {"Bottles/5/6", 0, 0},
              {"Bottles/7", -1, 0}, {"Bottles/8", 0, -5}});
    skins->Initialize();
    ASSERT_TRUE(bottlesSaved->Value());
    EXPECT_EQ(bottlesSaved->Value()->t, (std::vector<framework::BottlesUnlock>{{"Bottles/1", 0, 0}}))
        << "the built-in table is captured instead";
    for (const char* row : {"Skins/2", "Bottles/2,3", "Bottles/../4", "Bottles/5/6", "Bottles/7", "Bottles/8"}) {
        // The quotes are part of the search, so Bottles/7 is not found inside a longer address.
        auto names = [&](const std::vector<std::string>& lines) {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(std::string("\"") + row + "\"") != std::string::npos;
            });
        };
        const bool named = names(log.console) || names(log.crash);
        EXPECT_TRUE(named) << row;
    }
    // A good row beside bad ones is kept; a repeated address counts once.
    bottlesSaved->SetValue(nullptr);
    // Bottles/x fails because its id is not a number, and the second Bottles/2 row is dropped, so
    // its level stays 0 and does not become 4.
    SkinRows({{"Bottles/2", 0, 0}, {"Bottles/x", 0, 0}, {"Bottles/2", 4, 0}});
    skins->Initialize();
    EXPECT_EQ(bottlesSaved->Value()->t, (std::vector<framework::BottlesUnlock>{{"Bottles/2", 0, 0}}));
    // Backgrounds: the id must be decimal text.
    std::vector<std::string> errors;
    const auto good = UnlockTable::CheckBackgrounds({{Row("1", 0, 0), Row("Sea", 0, 0), Row("2/3", 0, 0), Row("1", 5, 0)}},
                                                    errors);
    // Only the first row is kept. Sea, 2/3 and the repeated 1 add one error each, which makes 3.
    EXPECT_EQ(good.d.size(), 1u);
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(UnlockingTest, TheSkinOfTheLevelJustCompletedIsTheFirstRowOfThatLevel) {
    SkinRows({{"Bottles/1", 0, 0}, {"Bottles/2", 4, 0}, {"Bottles/3", 4, 0}});
    ownedBottles->SetValue({"Bottles/1", "Bottles/3"});
    skins->Initialize();
    struct Case { int level; bool owned; };
    // The completed level is one below the current one. Level 1 looks at level 0 and finds
    // Bottles/1, which is owned; level 5 looks at level 4, whose first row Bottles/2 is not; level
    // 6 looks at level 5, which has no row.
    for (const Case& c : {Case{1, true}, Case{5, false}, Case{6, false}}) {
        level->SetValue(c.level);
        EXPECT_EQ(skins->HasBottleAtCurrentLevelUnlocked(), c.owned) << c.level;
    }
}

TEST_F(UnlockingTest, AFirstStartReplacesAnOwnedBackgroundTheTableLacks) {
    const std::vector<framework::BackgroundsData::Data> rows = {Row("1", 0, 0), Row("2", 3, 40), Row("3", 50, 0)};
    struct Case { const char* name; std::vector<framework::BackgroundsData::Data> rows; Strings owned; Strings after; };
    // At level 10, row 1 is free by level, row 2 has a price of 40 and row 3 waits for level 50.
    // For the missing 5 the lower rows are tried first, passing over those already free or owned,
    // which gives 2; a second missing one then gets 3. With no lower row to give, the search goes
    // upward, as to 7 in the last case. If that finds nothing either, the missing one is simply
    // dropped.
    const Case cases[] = {
        {"a lower priced row is granted", rows, {"Backgrounds/5"}, {"Backgrounds/2"}},
        {"every lower row free by level, none higher", {Row("1", 0, 0), Row("2", 3, 0)}, {"Backgrounds/5"}, {}},
        {"two missing ones get a grant each", rows, {"Backgrounds/5", "Backgrounds/6"}, {"Backgrounds/2", "Backgrounds/3"}},
        {"a bought one is kept and not granted again", rows, {"Backgrounds/2", "Backgrounds/5"},
         {"Backgrounds/2", "Backgrounds/3"}},
        {"nothing lower: the first higher row", {Row("7", 50, 0), Row("8", 60, 0)}, {"Backgrounds/5"}, {"Backgrounds/7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, later cases would find the table captured by the first one and the
        // replacement would not run.
        backgroundsSaved->SetValue(nullptr);
        BackgroundRows(c.rows);
        level->SetValue(10);
        ownedBackgrounds->SetValue(c.owned);
        backgrounds->InitializeData();
        EXPECT_EQ(ownedBackgrounds->Value(), c.after);
    }
}

TEST_F(UnlockingTest, BackgroundsKeepABoughtSelectionAndFallBackForOthers) {
    backgroundsSaved->SetValue(std::make_shared<framework::BackgroundsData>(
        framework::BackgroundsData{{Row("1", 0, 0), Row("2", 0, 40), Row("3", 20, 0)}}));
    level->SetValue(5);
    struct Case { const char* selected; Strings owned; const char* after; };
    // At level 5, background 3 still waits for level 20 and background 2 has a price, so it is
    // ownership that keeps either selected. When 2 is selected but not owned, the selection moves
    // to the owned 3.
    for (const Case& c : {Case{"Backgrounds/2", {"Backgrounds/1", "Backgrounds/2"}, "Backgrounds/2"},
                          Case{"Backgrounds/3", {"Backgrounds/1", "Backgrounds/3"}, "Backgrounds/3"},
                          Case{"Backgrounds/2", {"Backgrounds/1", "Backgrounds/3"}, "Backgrounds/3"}}) {
        SCOPED_TRACE(c.selected);
        ownedBackgrounds->SetValue(c.owned);
        selectedBackground->SetValue(c.selected);
        backgrounds->InitializeData();
        EXPECT_EQ(selectedBackground->Value(), c.after);
    }
    EXPECT_EQ(backgroundsCount->Value(), 3);
    // The last case left backgrounds 1 and 3 owned. At level 21 the level just completed is 20,
    // which is row 3's level.
    level->SetValue(21);
    EXPECT_EQ(backgrounds->GetBackgroundAddressForCurrentLevel(), "Backgrounds/3");
    EXPECT_TRUE(backgrounds->HasBackgroundAtCurrentLevelUnlocked());
    backgrounds->ResetUnlockedBackgrounds();
    EXPECT_EQ(ownedBackgrounds->Value(), (Strings{"Backgrounds/1", "Backgrounds/3"})) << "below level 21 stays";
    // Row 3 needs a level above 20, so at exactly 20 the reset takes it back while row 1 stays.
    level->SetValue(20);
    backgrounds->ResetUnlockedBackgrounds();
    EXPECT_EQ(ownedBackgrounds->Value(), (Strings{"Backgrounds/1"}));
}

}  // namespace
}  // namespace economy
