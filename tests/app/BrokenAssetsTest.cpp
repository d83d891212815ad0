// The game started headless on a copy of its assets folder with one thing
// broken: it must refuse to start, exit non-zero and name the file and the
// field (or the missing file, folder or asset), never crash on the broken
// file nor run a game that cannot be played. The intact copy is the control:
// it starts and wins level 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../engine/TempFolder.h"
#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// ordered_json keeps the keys in file order, so a rewrite leaves the order of the data as it was.
// A missing or malformed file throws here.
Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}
// The temporary stream closes at the end of the statement, so the text is written out before the
// game reads the file.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }
void WriteJson(const fs::path& file, const Json& j) { WriteText(file, j.dump(1)); }
// The entry named `name` in a data file holding an array of assets.
Json& Entry(Json& file, const std::string& name) {
    // Hands back a reference into the parsed file, so an assignment through it is part of what
    // EditJson writes out. The first match wins.
    for (auto& e : file)
        if (e.value("name", "") == name) return e;
    // Throwing fails the test when an asset was renamed; otherwise the case would run on unbroken
    // data.
    throw std::runtime_error("no asset " + name);
}
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    Json j = ReadJson(file);
    edit(j);
    WriteJson(file, j);
}

struct Outcome {
    int exitCode;
    std::string errors;
};

// Runs the game inside the test process with stderr captured, so the exit code and the printed
// errors are both at hand. A crash would take the test program down with it.
Outcome RunOn(const fs::path& assets, const fs::path& data) {
    LaunchOptions options;
    options.headless = true;
    options.assetsDir = assets.string();
    options.dataDir = data.string();
    ::testing::internal::CaptureStderr();
    const int code = RunGame(options);
    // Ends the capture; gtest allows one stderr capture at a time, so it must close before the
    // next run.
    Outcome run{code, ::testing::internal::GetCapturedStderr()};
    // The store and the data folder are process-wide; both are reset so that the next run or test
    // does not go on using this run's temporary folder.
    engine::PreferenceStore::Instance().Reopen({});
    engine::Paths::SetDataFolder({});
    return run;
}

// Each case breaks a fresh copy of the assets in one way and lists the texts the run must print.
// An empty list marks the control, which has to succeed.
TEST(BrokenAssets, StartUpStopsAndNamesTheFileAndTheField) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& assets)> breakIt;
        std::vector<std::string> said;  // each must appear in what the run printed
    };
    // Both paths are relative to the assets folder, which breakIt receives. The lambdas capture
    // them by reference, so they must live as long as cases.
    const fs::path level = "data/shell/level.json";
    const fs::path sprites = "sprites/sprites.json";
    const std::vector<Case> cases = {
        {"intact (control)", [](const fs::path&) {}, {}},
        {"pixelsPerUnit is text",
         [&](const fs::path& a) { EditJson(a / sprites, [](Json& j) { j["pixelsPerUnit"] = "x"; }); },
         {"sprites.json: field 'pixelsPerUnit': expected a positive number, got a string"}},
        {"a sprite's size is text",
         [&](const fs::path& a) { EditJson(a / sprites, [](Json& j) { j["sprites"]["bottle_glass"]["size"] = "big"; }); },
         {"sprites.json: sprite 'bottle_glass' field 'size': expected [width, height] in pixels, got a string"}},
        {"sprites is a list",
         [&](const fs::path& a) { EditJson(a / sprites, [](Json& j) { j["sprites"] = Json::array({1, 2}); }); },
         {"sprites.json: field 'sprites': expected an object of sprite name to entry, got an array"}},
        {"sprite table missing", [&](const fs::path& a) { fs::remove(a / sprites); },
         {"sprites.json: sprite table not found"}},
        {"level set missing", [](const fs::path& a) { fs::remove(a / "levels.txt"); }, {"levels.txt: level set not found"}},
        {"level set not enciphered", [](const fs::path& a) { WriteText(a / "levels.txt", "[{\"l\":\"1\"}]"); },
         {"levels.txt: the level set cannot be deciphered with the key in", "GameConfig_Encryption.json"}},
        {"level-set key missing", [](const fs::path& a) { fs::remove(a / "GameConfig_Encryption.json"); },
         {"GameConfig_Encryption.json: encryption settings not found"}},
        {"data folder missing", [](const fs::path& a) { fs::remove_all(a / "data"); }, {"data: data folder not found"}},
        {"palette empty",
         [&](const fs::path& a) {
             EditJson(a / level, [](Json& j) { Entry(j, "ColorsHandler")["_availableColors"] = Json::array(); });
         },
         {"level.json: asset 'ColorsHandler' field '_availableColors': the level set uses 12 colours, the palette has 0"}},
        {"palette entry unreadable",
         [&](const fs::path& a) {
             // G is no hex digit, and the entry's index, 3, must come back in the message as
             // _availableColors[3].
             EditJson(a / level, [](Json& j) { Entry(j, "ColorsHandler")["_availableColors"][3] = "#GGGGGG"; });
         },
         {"level.json: asset 'ColorsHandler' field '_availableColors[3]': Not a colour text"}},
        {"a number given as text",
         [&](const fs::path& a) { EditJson(a / level, [](Json& j) { Entry(j, "LevelManager")["_maxBottles"] = "14"; }); },
         {"level.json: asset 'LevelManager' field '_maxBottles': expected an integer, got a string"}},
        {"a reference to no asset",
         [&](const fs::path& a) {
             // The value is a text, as a reference should be, but no asset bears the name, so the
             // failure comes from resolving the link and not from the field's type.
             EditJson(a / level, [](Json& j) { Entry(j, "LevelManager")["_colorsHandler"] = "Nope"; });
         },
         {"level.json: asset 'LevelManager' field '_colorsHandler': no asset named 'Nope'"}},
        {"bottle models not a table",
         [](const fs::path& a) {
             EditJson(a / "data/bottle_models.json", [](Json& j) { j["_bottlesConfigurations"] = Json::array(); });
         },
         {"bottle_models.json: asset 'BottleConfigurations' field '_bottlesConfigurations'"}},
        {"a data file cut short",
         [](const fs::path& a) {
             std::ifstream in(a / "data/shell/screens.json");
             std::stringstream text;
             text << in.rdbuf();
             // The whole text is in memory before WriteText truncates the same file; the first 100
             // characters leave the JSON unclosed.
             WriteText(a / "data/shell/screens.json", text.str().substr(0, 100));
         },
         {"screens.json: malformed JSON"}},
        {"a data file deleted", [](const fs::path& a) { fs::remove(a / "data/shell/screens.json"); },
         {"initializers.json: asset 'MainSystemsInitializer' field '_sequence[", "]': no asset named 'UISystem'"}},
        // Found only when the main scene is built, frames after the start.
        {"an asset only a screen needs is gone",
         [](const fs::path& a) {
             EditJson(a / "data/shell/screens.json", [](Json& j) {
                 for (auto it = j.begin(); it != j.end(); ++it)
                     if (it->value("name", "") == "SettingsPopup") {
                         // erase invalidates the iterator, so the loop has to end here.
                         j.erase(it);
                         break;
                     }
             });
         },
         {"Scene asset missing: 'SettingsPopup' (UIStateBase)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so neither the damage nor saved progress carries over to the
        // next.
        testing_support::TempFolder folder{"broken-assets"};
        const fs::path assets = folder.path() / "assets";
        // A real copy (the build's folder links to the sources); the sounds are not needed headless.
        fs::create_directories(assets);
        // Copies entry by entry, following links, so that breakIt edits or deletes files of the
        // copy and not the sources they link to.
        for (const auto& entry : fs::directory_iterator(BuiltAssetsFolder()))
            if (entry.path().filename() != "sounds")
                fs::copy(entry.path(), assets / entry.path().filename(), fs::copy_options::recursive);
        c.breakIt(assets);
        const Outcome run = RunOn(assets, folder.path() / "data-dir");
        if (c.said.empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            // The shipped data warns of nothing: a stale field or link shows here first.
            EXPECT_EQ(run.errors.find("[warning]"), std::string::npos) << run.errors;
            continue;
        }
        // An exit code of 1 alone could come from another fault; the texts below tie the refusal
        // to the thing that was broken.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find("the game cannot start"), std::string::npos) << run.errors;
        // Parts are looked up one by one, so the text between them may vary: for the deleted
        // screens.json the index inside _sequence[ ] is left open.
        for (const auto& part : c.said) EXPECT_NE(run.errors.find(part), std::string::npos) << run.errors;
    }
}

TEST(BrokenAssets, AMissingAssetsFolderIsNamed) {
    testing_support::TempFolder folder{"broken-assets"};
    // The temporary folder exists but this subfolder was not made, so the path is well formed and
    // merely absent.
    const Outcome run = RunOn(folder.path() / "no-such-folder", folder.path() / "data-dir");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("assets folder not found: " + (folder.path() / "no-such-folder").string()),
              std::string::npos)
        << run.errors;
}

}  // namespace
}  // namespace app
