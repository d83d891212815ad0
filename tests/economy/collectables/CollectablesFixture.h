/*
 * Builds the skin, background and theme managers as assets of the test engine and wires them by
 * hand through their public fields. The managers are given the same variables, so a change made
 * through one is seen by the others. A test usually writes a catalogue first, then gives table
 * rows or sets a selection, lets frames run, and reads the variables or the loader's call log. The
 * loader and the sprite registry are process-wide singletons, which is why they are emptied on
 * both sides of every test.
 */
#pragma once
// The skin and background services on a headless engine: their variables
// made here, the asset service over a catalogue the test writes (every
// address a built-in sprite, so only leaving an address out makes its load
// fail), and tables given as rows.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/ThemesManager.h"
#include "engine/render/RuntimeSprites.h"
#include "platform/AddressableLoader.h"
#include "services/assets/AssetManagementSystem.h"
#include "services/connectivity/ConnectivityFixture.h"

namespace economy::testing {

// A derived fixture calls this SetUp first and then wires its own objects to the members, which
// are null until then.
class CollectablesFixture : public services::testing::ConnectivityFixture {
protected:
    void SetUp() override {
        ConnectivityFixture::SetUp();
        // Drops the catalogue, call log and sprites an earlier test may have left, before any
        // manager exists that could use them.
        loader().ResetForTests();
        engine::RuntimeSprites::Main().Clear();
        auto& db = E().Assets();
        db.Create<services::ZamrockGameConfig_AssetManagement>("GameConfig_AssetManagement");
        assets = db.Create<services::AssetManagementSystem>("AssetManagementSystem");
        level = db.Create<framework::IntVariable>("Level");
        // Play starts at level 1, so a row given with level 2 is still ahead until the test raises
        // this variable.
        level->SetValue(1);
        ownedBottles = db.Create<framework::ListVariable_String>("OwnedBottles");
        ownedBackgrounds = db.Create<framework::ListVariable_String>("OwnedBackgrounds");
        selectedBottle = db.Create<framework::StringVariable>("SelectedBottle");
        selectedBackground = db.Create<framework::StringVariable>("SelectedBackground");
        count = db.Create<framework::IntVariable>("Count");
        bottlesSaved = db.Create<framework::BottlesDataVariable>("BottlesSaved");
        // SkinRows fills only this variable; the saved one above stays as created unless a manager
        // or a test writes it.
        bottlesRemote = db.Create<framework::BottlesVariable_Configurable>("BottlesRemote");
        backgroundsSaved = db.Create<framework::BackgroundsDataVariable>("BackgroundsSaved");
        backgroundsRemote = db.Create<framework::BackgroundsVariable_Configurable>("BackgroundsRemote");
        backgroundsCount = db.Create<framework::IntVariable>("BackgroundsCount");
        tutorialSwitch = db.Create<framework::BoolVariable_Configurable>("TutorialSwitch");
        gameplayStarted = db.Create<framework::SimpleEvent>("GameplayStarted");

        skins = db.Create<BottleUnlockingManager>("Skins");
        skins->unlockedBottles = ownedBottles;
        skins->bottlesVariableConfigurable = bottlesRemote;
        skins->bottlesDataVariable = bottlesSaved;
        skins->selectedBottleModel = selectedBottle;
        // This is the same variable that the themes manager gets as bottleModelsVariable below, so
        // a test that gives no rows can set the number of skins directly through count.
        skins->availableBottles = count;
        skins->currentLevel = level;

        backgrounds = db.Create<BackgroundsUnlockingManager>("Backgrounds");
        backgrounds->onGameplaySystemsInitialized = gameplayStarted;
        backgrounds->assetManagementSystem = assets;
        backgrounds->backgroundsVariableConfigurable = backgroundsRemote;
        backgrounds->availableBackgrounds = backgroundsCount;
        backgrounds->backgroundsDataVariable = backgroundsSaved;
        backgrounds->tutorialSwitchBackgroundConfigurable = tutorialSwitch;
        // Both level fields point at one variable, so a single SetValue moves them together and
        // they cannot disagree in a test.
        backgrounds->levelVariable = level;
        backgrounds->currentLevel = level;
        backgrounds->unlockedBackgrounds = ownedBackgrounds;
        backgrounds->selectedBackground = selectedBackground;
        // The two preview names differ so that a test can tell which of them was used.
        backgrounds->otherBackgroundPreview = "preview_other";
        backgrounds->defaultBackgroundPreview = "preview_default";

        themes = db.Create<ThemesManager>("Themes");
        themes->bottleModelsVariable = count;
        themes->unlockedBottleModels = ownedBottles;
        themes->selectedBottleModel = selectedBottle;
        // Themes and backgrounds share one asset service.
        themes->assetManagementSystem = assets;
    }
    void TearDown() override {
        // The singletons outlive the fixture, so they are emptied here too, ahead of the base
        // teardown.
        loader().ResetForTests();
        engine::RuntimeSprites::Main().Clear();
        ConnectivityFixture::TearDown();
    }

    static platform::AddressableLoader& loader() { return platform::AddressableLoader::Instance(); }
    // Every address shows the built-in sprite named after it ("Bottles/3[1]" -> "Bottles_3_1").
    static void Catalogue(std::initializer_list<std::string> addresses) {
        // The JSON is put together as plain text with no escaping, so an address must not contain
        // quotes or backslashes. An empty list gives an empty entries array, a catalogue in which
        // no address is found.
        std::string json = R"({"entries": [)";
        bool first = true;
        for (const std::string& a : addresses) {
            // The comma goes in front of every entry but the first, so none trails at the end.
            json += std::string(first ? "" : ",") + R"({"address": ")" + a + R"(", "sprite": ")" + SpriteOf(a) + R"("})";
            first = false;
        }
        json += "]}";
        std::string error;
        // A failed ASSERT leaves only this function; the calling test runs on, already marked as
        // failed.
        ASSERT_TRUE(loader().ReadCatalog(json, error)) << error;
    }
    static std::string SpriteOf(std::string address) {
        // The address is a copy and is changed in place: "Bottles/2[1]" becomes "Bottles_2_1]"
        // here, and the closing bracket is dropped below. The emptiness test there is needed
        // because back() on an empty string is undefined.
        for (char& c : address)
            if (c == '/' || c == '[') c = '_';
        if (!address.empty() && address.back() == ']') address.pop_back();
        return address;
    }
    // The loader's "load <address>" calls, in order.
    static std::vector<std::string> Loads() {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; 5 is the length of "load ". Repeated loads stay in the list, which lets a test
        // count them.
        for (const auto& c : loader().Calls())
            if (c.rfind("load ", 0) == 0) out.push_back(c.substr(5));
        return out;
    }

    void SkinRows(std::vector<framework::BottlesUnlock> rows) {
        // Each call hands over a newly made table, so the rows replace the earlier ones and are
        // not added to them.
        bottlesRemote->SetValue(std::make_shared<framework::BottlesData>(framework::BottlesData{std::move(rows)}));
    }
    void BackgroundRows(std::vector<framework::BackgroundsData::Data> rows) {
        backgroundsRemote->SetValue(
            std::make_shared<framework::BackgroundsData>(framework::BackgroundsData{std::move(rows)}));
    }
    // The colour is the same in every row, so tests can tell rows apart only by id, level and
    // cost.
    static framework::BackgroundsData::Data Row(const char* id, int l, int c) { return {id, l, c, "#112233"}; }

    services::AssetManagementSystem* assets = nullptr;
    framework::IntVariable* level = nullptr;
    framework::ListVariable_String* ownedBottles = nullptr;
    framework::ListVariable_String* ownedBackgrounds = nullptr;
    framework::StringVariable* selectedBottle = nullptr;
    framework::StringVariable* selectedBackground = nullptr;
    framework::IntVariable* count = nullptr;
    framework::IntVariable* backgroundsCount = nullptr;
    framework::BottlesDataVariable* bottlesSaved = nullptr;
    framework::BottlesVariable_Configurable* bottlesRemote = nullptr;
    framework::BackgroundsDataVariable* backgroundsSaved = nullptr;
    framework::BackgroundsVariable_Configurable* backgroundsRemote = nullptr;
    framework::BoolVariable_Configurable* tutorialSwitch = nullptr;
    framework::SimpleEvent* gameplayStarted = nullptr;
    BottleUnlockingManager* skins = nullptr;
    BackgroundsUnlockingManager* backgrounds = nullptr;
    ThemesManager* themes = nullptr;
};

}  // namespace economy::testing
