// Sprite loads of the skins (themes) and the backgrounds through the asset
// service: what is asked for, in which order, and what a failure stops.

#include <gtest/gtest.h>

#include "CollectablesFixture.h"
#include "engine/core/Random.h"

namespace economy {
namespace {

using testing::CollectablesFixture;
using Strings = std::vector<std::string>;

class LoadingTest : public CollectablesFixture {
protected:
    bool Ready(framework::ZamrockSystem& s) { return Until([&] { return s.Initialized(); }); }
    int changes = 0;
    // Has to be called before the load whose changes are to be counted. It does not zero the
    // count; a test with several passes does that itself.
    void CountChanges() {
        backgrounds->OnLoadedBackgroundsChanged += framework::Listener<>::ForTarget(nullptr, &changes, [this] { ++changes; });
    }
};

// A theme keeps its pictures in load order, so picture [2] is the second model and has model id 1.
// The icon names are the addresses with slash and brackets turned into underscores: Bottles/3[2]
// becomes Bottles_3_2.
TEST_F(LoadingTest, TheSelectedSkinsThemeLoadsOutlineThenBodyBeforeReady) {
    Catalogue({"Bottles/3[1]", "Bottles/3[2]"});
    selectedBottle->SetValue("Bottles/3");
    themes->Initialize();
    ASSERT_TRUE(Ready(*themes));
    EXPECT_EQ(Loads(), (Strings{"Bottles/3[1]", "Bottles/3[2]"}));
    ASSERT_EQ(themes->Themes().size(), 1u);
    const Theme& t = *themes->Themes().front();
    EXPECT_TRUE(t.Usable());
    ASSERT_EQ(t.ThemeBottleModels.size(), 2u);
    EXPECT_EQ(t.ThemeBottleModels[0].Icon, "Bottles_3_1");
    EXPECT_EQ(t.ThemeBottleModels[1].BottleModelId, 1);
    EXPECT_EQ(t.ThemeBottleModels[1].Icon, "Bottles_3_2");
}

TEST_F(LoadingTest, AFailedOutlineNeverAsksForTheBodyAndTheThemeIsDropped) {
    // Only the second picture exists, so a request for it would succeed; its absence from the
    // loads shows that the first failure ended the theme.
    Catalogue({"Bottles/3[2]"});
    selectedBottle->SetValue("Bottles/3");
    themes->Initialize();
    ASSERT_TRUE(Ready(*themes)) << "a failure still ends the start";
    EXPECT_EQ(Loads(), (Strings{"Bottles/3[1]"}));
    EXPECT_TRUE(themes->Themes().empty());
    EXPECT_EQ(themes->GetTheme(3), nullptr);
}

TEST_F(LoadingTest, GetThemeFallsBackToAnotherHeldTheme) {
    Catalogue({"Bottles/2[1]", "Bottles/2[2]", "Bottles/4[1]", "Bottles/4[2]"});
    // The count bounds the ids: with 5 skins, 2 is a known id that is merely not held, while 7
    // further down is out of range.
    count->SetValue(5);
    selectedBottle->SetValue("Bottles/4");
    themes->Initialize();
    ASSERT_TRUE(Ready(*themes));
    EXPECT_EQ(themes->GetTheme(2)->themeId, 4) << "only skin 4 is held";
    ownedBottles->SetValue({"Bottles/2", "Bottles/4"});
    themes->TryDownloadUnlockedThemes();
    ASSERT_TRUE(Until([&] { return !themes->IsDownloading(); }));
    ASSERT_EQ(themes->Themes().size(), 2u);
    // An id above the count becomes one from 1 to 4: seed so that it is 2.
    for (std::uint32_t seed = 0;; ++seed) {
        // Looks for a seed whose first draw is 2. The upper bound of Range is exclusive for whole
        // numbers, so 1 and 5 give 1 to 4.
        engine::Random::InitState(seed);
        if (engine::Random::Range(1, 5) != 2) continue;
        // Seeded again because the trial used up the draw; GetTheme must now get the same 2, so
        // nothing may draw in between.
        engine::Random::InitState(seed);
        EXPECT_EQ(themes->GetTheme(7)->themeId, 2);
        break;
    }
    EXPECT_TRUE(themes->ThemeDownloaded(2));
}

TEST_F(LoadingTest, OneOwnedFetchRunsAtATimeAndDownloadThemeReusesAHeldTheme) {
    Catalogue({"Bottles/1[1]", "Bottles/1[2]", "Bottles/5[1]", "Bottles/5[2]"});
    // Bottles/5 is listed twice, and the fetch is asked for twice before a frame runs. Two
    // different skins with two pictures each make 4 loads.
    ownedBottles->SetValue({"Bottles/1", "Bottles/5", "Bottles/5"});
    themes->TryDownloadUnlockedThemes();
    themes->TryDownloadUnlockedThemes();
    ASSERT_TRUE(Until([&] { return !themes->IsDownloading(); }));
    EXPECT_EQ(Loads().size(), 4u) << "each owned skin once, however often listed or asked";
    EXPECT_EQ(themes->Themes().size(), 2u);

    std::vector<float> progress;
    // -1 means not finished, 0 failed and 1 succeeded, so the waits end on either result. It must
    // go back to -1 before each new routine, or the wait would end at once on the old result.
    int done = -1;
    engine::RoutineScheduler::Main().Start(themes->DownloadTheme(5, [&](float p) { progress.push_back(p); },
                                                                 [&](bool ok) { done = ok; }));
    ASSERT_TRUE(Until([&] { return done != -1; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(themes->Themes().size(), 2u) << "the held theme is that theme";
    done = -1;
    Catalogue({"Bottles/6[1]", "Bottles/6[2]"});
    engine::RoutineScheduler::Main().Start(themes->DownloadTheme(6, [&](float p) { progress.push_back(p); },
                                                                 [&](bool ok) { done = ok; }));
    ASSERT_TRUE(Until([&] { return done != -1; }));
    EXPECT_EQ(done, 1);
    // The list runs on across both calls: the held theme reported 1 straight away, the fetched one
    // 0.5 after the first of its two pictures and 1 after the second.
    EXPECT_EQ(progress, (std::vector<float>{1.f, 0.5f, 1.f}));
    EXPECT_EQ(themes->Themes().size(), 3u);
    done = -1;
    engine::RoutineScheduler::Main().Start(themes->DownloadTheme(8, {}, [&](bool ok) { done = ok; }));
    ASSERT_TRUE(Until([&] { return done != -1; }));
    EXPECT_EQ(done, 0) << "not in the catalogue";
    EXPECT_EQ(themes->Themes().size(), 3u);
}

TEST_F(LoadingTest, ABackgroundLoadsItsHomePictureThenItsBoardPicture) {
    struct Case { const char* name; const char* selected; Strings loads; int changes; };
    // The first case has to stay first: it alone loads both pictures, and the later ones check
    // that its pair is still shown after their failures. Background 4 has no [2] in the catalogue
    // and background 5 no [1].
    const Case cases[] = {
        {"both load", "Backgrounds/3", {"Backgrounds/3[2]", "Backgrounds/3[1]"}, 1},
        {"a failed home picture stops", "Backgrounds/4", {"Backgrounds/4[2]"}, 0},
        {"a failed board picture raises nothing", "Backgrounds/5", {"Backgrounds/5[2]", "Backgrounds/5[1]"}, 0},
    };
    Catalogue({"Backgrounds/3[1]", "Backgrounds/3[2]", "Backgrounds/4[1]", "Backgrounds/5[2]"});
    CountChanges();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loads pile up over the passes, so each case compares only what was added after this
        // mark.
        const std::size_t before = Loads().size();
        changes = 0;
        selectedBackground->SetValue(c.selected);
        backgrounds->Initialize();
        ASSERT_TRUE(Until([&] { return backgrounds->Initialized(); }));
        const Strings all = Loads();
        EXPECT_EQ(Strings(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.loads);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(backgrounds->LoadedHomeBackground(), "Backgrounds_3_2") << "a failed load changes no picture";
        EXPECT_EQ(backgrounds->LoadedGameplayBackground(), "Backgrounds_3_1");
        // Lets the next pass start the service again. The loaded pictures survive it, as the next
        // case's checks need.
        backgrounds->Reset();
    }
}

TEST_F(LoadingTest, TheTutorialSwitchShowsBackgroundOnesBoardPictureOnBothScreens) {
    Catalogue({"Backgrounds/1[1]", "Backgrounds/1[2]"});
    tutorialSwitch->SetValue(true);
    selectedBackground->SetValue("Backgrounds/1");
    CountChanges();
    backgrounds->Initialize();
    ASSERT_TRUE(Until([&] { return backgrounds->Initialized(); }));
    EXPECT_EQ(Loads(), (Strings{"Backgrounds/1[1]"}));
    EXPECT_EQ(backgrounds->LoadedHomeBackground(), "Backgrounds_1_1");
    EXPECT_EQ(backgrounds->LoadedGameplayBackground(), "Backgrounds_1_1");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(backgrounds->GetPreview("Backgrounds/1"), "preview_other") << "made from an empty preview list";
}

TEST_F(LoadingTest, AChangedSelectionReloadsAndReleasesThePreviousPair) {
    Catalogue({"Backgrounds/1[1]", "Backgrounds/1[2]", "Backgrounds/3[1]", "Backgrounds/3[2]"});
    BackgroundRows({Row("1", 0, 0), Row("3", 0, 0)});
    selectedBackground->SetValue("Backgrounds/1");
    // Delivers the selection's own notification now, so that it cannot be taken for a later
    // change.
    Frame();
    CountChanges();
    backgrounds->Initialize();
    ASSERT_TRUE(Until([&] { return backgrounds->Initialized(); }));
    EXPECT_EQ(changes, 1);
    Frame();
    EXPECT_EQ(changes, 1) << "no reload before the gameplay services have started";
    // The data is built inside this call: the flag and the count of 2 are read with no frame in
    // between.
    gameplayStarted->Invoke();
    EXPECT_TRUE(backgrounds->GameplaySystemsInitialized());
    EXPECT_EQ(backgroundsCount->Value(), 2);
    selectedBackground->SetValue("Backgrounds/3");
    EXPECT_EQ(changes, 1) << "the change arrives through the dispatcher";
    Frame();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(backgrounds->LoadedGameplayBackground(), "Backgrounds_3_1");
    // A released picture may be gone from the service or still be listed without a holder; both
    // pass. Each picture of the new pair must have exactly one reference, so a second hold on it
    // would fail.
    for (const char* a : {"Backgrounds/1[1]", "Backgrounds/1[2]"}) {
        auto entry = assets->Find(a);
        EXPECT_TRUE(!entry || entry->references.empty()) << a << " is released";
    }
    for (const char* a : {"Backgrounds/3[1]", "Backgrounds/3[2]"}) EXPECT_EQ(assets->Find(a)->references.size(), 1u) << a;
    EXPECT_EQ(backgrounds->ShownAddresses(), (Strings{"Backgrounds/3[2]", "Backgrounds/3[1]"}));
}

TEST_F(LoadingTest, GameplayServicesThatStartedFirstStillGetTheDataBuilt) {
    Catalogue({"Backgrounds/1[1]", "Backgrounds/1[2]"});
    BackgroundRows({Row("1", 0, 0), Row("2", 4, 0)});
    selectedBackground->SetValue("Backgrounds/1");
    backgrounds->OnLoaded();  // as the asset database loads it
    // The event comes before the first load and is not raised again. The service has to remember
    // it and build the data once the load has ended, which the count of 2 shows.
    gameplayStarted->Invoke();
    EXPECT_FALSE(backgrounds->GameplaySystemsInitialized()) << "not before the service's first load";
    backgrounds->Initialize();
    ASSERT_TRUE(Until([&] { return backgrounds->Initialized(); }));
    EXPECT_TRUE(backgrounds->GameplaySystemsInitialized());
    EXPECT_EQ(backgroundsCount->Value(), 2);
}

TEST_F(LoadingTest, AnInvalidSelectionShowsBackgroundOne) {
    Catalogue({"Backgrounds/1[1]", "Backgrounds/1[2]"});
    // The prefix is right but no plain number follows it, so background 1 takes its place before a
    // load is asked for.
    selectedBackground->SetValue("Backgrounds/../x");
    backgrounds->Initialize();
    ASSERT_TRUE(Until([&] { return backgrounds->Initialized(); }));
    EXPECT_EQ(Loads(), (Strings{"Backgrounds/1[2]", "Backgrounds/1[1]"}));
}

}  // namespace
}  // namespace economy
