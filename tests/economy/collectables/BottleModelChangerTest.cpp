// The skin applier: a loaded theme of the selected skin is put on the
// bottles and announced once; a selection without a usable theme returns to
// the skin shown.

#include <gtest/gtest.h>

#include "CollectablesFixture.h"
#include "economy/collectables/BottleModelChanger.h"

namespace economy {
namespace {

class BottleModelChangerTest : public testing::CollectablesFixture {
protected:
    void SetUp() override {
        CollectablesFixture::SetUp();
        changed = E().Assets().Create<framework::BottleModelChangedEvent>("Changed");
        changed->Subscribe(framework::Listener<const int&>::ForTarget(nullptr, &announced,
                                                                      [this](const int& id) { announced.push_back(id); }));
        engine::SceneObject* board = E().Scenes().CreateObject("Board");
        board->SetActive(false);  // wired before it is enabled, as the scene builder does
        changer = board->AddComponent<BottleModelChanger>();
        changer->themesManager = themes;
        changer->currentBottleModel = selectedBottle;
        changer->onBottleModelChanged = changed;
        board->SetActive(true);
        count->SetValue(8);
    }
    void Select(const char* address) {
        selectedBottle->SetValue(address);
        Frames(2);
    }

    framework::BottleModelChangedEvent* changed = nullptr;
    BottleModelChanger* changer = nullptr;
    std::vector<int> announced;
};

TEST_F(BottleModelChangerTest, ALoadedThemeIsAppliedOnceAndAFailedOneSendsTheSelectionBack) {
    Catalogue({"Bottles/2[1]", "Bottles/2[2]", "Bottles/4[1]", "Bottles/4[2]"});
    Select("Bottles/6");
    EXPECT_EQ(selectedBottle->Value(), "Bottles/6") << "nothing shown yet: nothing to go back to";
    EXPECT_TRUE(changer->ActualBottleModel().empty());

    ownedBottles->SetValue({"Bottles/2", "Bottles/4"});
    themes->TryDownloadUnlockedThemes();
    ASSERT_TRUE(Until([&] { return !themes->IsDownloading(); }));
    Select("Bottles/4");
    EXPECT_EQ(changer->ActualBottleModel(), "Bottles/4");
    changer->ChangeBottleModel();
    EXPECT_EQ(announced, (std::vector<int>{4})) << "the skin shown is not applied again";

    Select("Bottles/6");  // never loaded
    EXPECT_EQ(selectedBottle->Value(), "Bottles/4");
    EXPECT_EQ(changer->ActualBottleModel(), "Bottles/4");
    EXPECT_EQ(announced, (std::vector<int>{4})) << "another held theme is not shown in its place";
}

}  // namespace
}  // namespace economy
