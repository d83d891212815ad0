// The level-end unlock: at most one free item per won level, a background
// before a skin, and the owned list saved without telling its listeners.

#include <gtest/gtest.h>

#include "CollectablesFixture.h"
#include "economy/collectables/ItemsSetter.h"

namespace economy {
namespace {

using testing::CollectablesFixture;
using Strings = std::vector<std::string>;

// The setter shares its table managers, level and owned lists with the base class, so a test
// changes those variables and reads the outcome from them.
class ItemsSetterTest : public CollectablesFixture {
protected:
    // The base set-up runs first, because the wiring below copies pointers that it has to have
    // filled.
    void SetUp() override {
        CollectablesFixture::SetUp();
        auto& db = E().Assets();
        playing = db.Create<framework::IntVariable>("Playing");
        data = db.Create<framework::ZamrockGameData>("Data");
        setter = db.Create<ItemsSetter>("Setter");
        setter->backgroundsUnlockingManager = backgrounds;
        setter->bottleUnlockingManager = skins;
        setter->currentLevel = level;
        setter->playingLevel = playing;
        setter->unlockedBackgrounds = ownedBackgrounds;
        setter->unlockedBottles = ownedBottles;
        setter->themesManager = themes;
        setter->onBackgroundUnlock = db.Create<framework::StringActionEvent>("BackgroundUnlock");
        setter->onBottleModelUnlock = db.Create<framework::StringActionEvent>("SkinUnlock");
        setter->gameData = data;
        // Both events append to one list, so the order between a background and a skin is recorded
        // too. The lambda keeps the pointer by value because the loop's own variables end with
        // each pass.
        for (auto [event, heard] : {std::pair{setter->onBackgroundUnlock, &announced}, std::pair{setter->onBottleModelUnlock, &announced}})
            event->Subscribe(framework::Listener<const std::string&, const std::function<void()>&>::ForTarget(
                nullptr, heard, [heard](const std::string& address, const std::function<void()>&) { heard->push_back(address); }));
    }

    framework::IntVariable* playing = nullptr;
    framework::ZamrockGameData* data = nullptr;
    ItemsSetter* setter = nullptr;
    Strings announced;
};

TEST_F(ItemsSetterTest, AWonLevelGivesAtMostOneFreeItemBackgroundsFirst) {
    using Bg = std::vector<framework::BackgroundsData::Data>;
    using Skins = std::vector<framework::BottlesUnlock>;
    struct Case {
        const char* name;
        Bg backgrounds;
        Skins skinRows;
        Strings ownedBackgrounds, ownedSkins;
        Strings backgroundsAfter, skinsAfter;
    };
    // The level just won is 12 in each case, and the figures after an id or address are its level
    // and price. In the first case Backgrounds/4 and Bottles/5 are both at level 12 with price 0,
    // and only the background is added. In the second, the price of 90 keeps the background back
    // and the skin with it.
    const Case cases[] = {
        {"a free background and a free skin: the background", {Row("1", 0, 0), Row("4", 12, 0)},
         {{"Bottles/1", 0, 0}, {"Bottles/5", 12, 0}}, {"Backgrounds/1"}, {"Bottles/1"},
         {"Backgrounds/1", "Backgrounds/4"}, {"Bottles/1"}},
        {"a priced background blocks the skin", {Row("1", 0, 0), Row("4", 12, 90)},
         {{"Bottles/1", 0, 0}, {"Bottles/5", 12, 0}}, {"Backgrounds/1"}, {"Bottles/1"}, {"Backgrounds/1"}, {"Bottles/1"}},
        {"an owned background is passed over", {Row("4", 12, 0), Row("5", 12, 0)}, {{"Bottles/5", 12, 0}},
         {"Backgrounds/4"}, {}, {"Backgrounds/4", "Backgrounds/5"}, {}},
        {"the background owned: the skin", {Row("4", 12, 0)}, {{"Bottles/5", 12, 0}, {"Bottles/6", 12, 0}},
         {"Backgrounds/4"}, {}, {"Backgrounds/4"}, {"Bottles/5"}},
        {"a replay gives nothing", {Row("4", 12, 0)}, {{"Bottles/5", 12, 0}}, {"Backgrounds/4"}, {"Bottles/5"},
         {"Backgrounds/4"}, {"Bottles/5"}},
        {"two free backgrounds: the first", {Row("4", 12, 0), Row("5", 12, 0)}, {}, {}, {}, {"Backgrounds/4"}, {}},
        {"a priced skin is never given", {}, {{"Bottles/5", 12, 40}}, {}, {}, {}, {}},
        {"another level's rows give nothing", {Row("4", 11, 0)}, {{"Bottles/5", 13, 0}}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backgroundsSaved->SetValue(std::make_shared<framework::BackgroundsData>(framework::BackgroundsData{c.backgrounds}));
        bottlesSaved->SetValue(std::make_shared<framework::BottlesData>(framework::BottlesData{c.skinRows}));
        backgrounds->InitializeData();
        skins->Initialize();
        // Filled after the tables are built, so that nothing the managers do at their start can
        // alter the lists the case begins with.
        ownedBackgrounds->SetValue(c.ownedBackgrounds);
        ownedBottles->SetValue(c.ownedSkins);
        announced.clear();
        playing->SetValue(12);
        setter->CheckIfAnyItemUnlocked();
        EXPECT_EQ(ownedBackgrounds->Value(), c.backgroundsAfter);
        EXPECT_EQ(ownedBottles->Value(), c.skinsAfter);
        // The expected announcements are the after lists minus the before lists, backgrounds
        // first. The first case leaves Backgrounds/4 alone; a replay leaves an empty list, so an
        // uncalled-for announcement fails too.
        Strings given;
        for (const auto& a : c.backgroundsAfter)
            if (std::find(c.ownedBackgrounds.begin(), c.ownedBackgrounds.end(), a) == c.ownedBackgrounds.end()) given.push_back(a);
        for (const auto& a : c.skinsAfter)
            if (std::find(c.ownedSkins.begin(), c.ownedSkins.end(), a) == c.ownedSkins.end()) given.push_back(a);
        EXPECT_EQ(announced, given) << "what is given is announced";
    }
}

TEST_F(ItemsSetterTest, AGivenSkinIsSavedWithoutNotifyingAndItsThemeIsFetched) {
    bottlesSaved->SetValue(std::make_shared<framework::BottlesData>(framework::BottlesData{{{"Bottles/5", 3, 0}}}));
    skins->Initialize();
    ownedBottles->SetValue({});
    // Cleared because setting the list may have raised the flag; the true value expected below
    // then has to come from the unlock.
    ownedBottles->SetIsDirty(false);
    Frames(2);  // the set's own notification
    int notified = 0;
    // Subscribed once the frames above have delivered the earlier notification, which would
    // otherwise be counted as the unlock's.
    ownedBottles->Subscribe(framework::Listener<>::ForTarget(nullptr, &notified, [&] { ++notified; }));
    playing->SetValue(3);
    setter->CheckIfAnyItemUnlocked();
    // A queued notification would arrive in these frames; without them a count of zero would prove
    // nothing.
    Frames(2);
    EXPECT_EQ(ownedBottles->Value(), (Strings{"Bottles/5"}));
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(ownedBottles->IsDirty());
    EXPECT_TRUE(data->shouldSave()) << "the frame's save writes it";
    // Only the first picture is listed, since a skin's second one is asked for after its first has
    // loaded.
    EXPECT_EQ(Loads(), (Strings{"Bottles/5[1]"})) << "the owned skins' themes are fetched";
}

}  // namespace
}  // namespace economy
