/*
 * Tests that saves in older layouts are imported at start, written back in the present form, and
 * then kept or deleted depending on the layout. A test puts an old save in place, attaches a
 * migrator where the layout needs one, calls Start, and compares the live variables with what
 * reached the disk. Restart stands for a new process, so variables and migrators are made again
 * after it and must be in place before Start. Older single keys are moved from the key store by
 * migrators set on the variables, which delete the keys they read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StorageTestSupport.h"
#include "engine/io/Crypto.h"
#include "framework/runtime/LogCapture.h"
#include "framework/storage/MigratorTextFile.h"
#include "framework/storage/OneFileMigrator.h"
#include "framework/storage/PathMigrator.h"
#include "framework/storage/ReactiveVariableMigrator_PlayerPrefs.h"
#include "framework/storage/ReactiveVariableMigrator_PlayerPrefsX.h"
#include "framework/variables/DictionaryVariable_LangInt.h"
#include "framework/variables/FloatVariable.h"

namespace framework {
namespace {

// Mixes a number held as text, a real boolean and a non-ASCII name, so the import has to accept
// both value forms and keep the UTF-8 bytes intact.
constexpr const char* kOldSave = R"({"PlayerData_Coins":"340","PlayerData_Sound":true,"PlayerData_Nick":"Zoë"})";

// Serves the older save-file library's file from a map.
class FakeSaveFiles : public SaveFileLibrary {
public:
    std::map<std::string, std::string> entries;
    std::string expectedPath = "files/main.zr";
    // The path must match exactly, and an empty map counts as no file at all.
    bool FileExists(const SaveFileSettings& s) const override { return s.path == expectedPath && !entries.empty(); }
    bool KeyExists(std::string_view key, const SaveFileSettings&) const override {
        return entries.count(std::string(key)) > 0;
    }
    std::optional<std::string> Load(std::string_view key, const SaveFileSettings&) const override {
        // Throws for an unknown key, so the import has to ask KeyExists first.
        return entries.at(std::string(key));
    }
};

// Binary mode keeps newline translation from altering enciphered bytes. The stream is a temporary,
// so the file is flushed and closed before this returns and a following Start reads it whole.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class MigrationTest : public testing::StorageFixture {
protected:
    std::filesystem::path Root(const std::string& name) const { return folder.path() / name; }
    std::filesystem::path Cache(const std::string& name) const { return folder.path() / "zrcache" / name; }
    // Checks the live variables and the stored texts, since either could be right alone. The
    // boolean changes form on the way: true in the old save is stored as "True".
    void ExpectImportedAndSaved() {
        EXPECT_EQ(coins->Value(), 340);
        EXPECT_TRUE(sound->Value());
        EXPECT_EQ(nick->Value(), "Zoë");
        EXPECT_TRUE(storage->loaded());
        EXPECT_EQ(OnDisk({"PlayerData_Coins", "PlayerData_Sound", "PlayerData_Nick", "usePlayerPrefs"}),
                  (std::map<std::string, std::string>{{"PlayerData_Coins", "340"},
                                                      {"PlayerData_Sound", "True"},
                                                      {"PlayerData_Nick", "Zoë"},
                                                      {"usePlayerPrefs", "true"}}));
    }
};

TEST_F(MigrationTest, EveryOlderLayoutImportsAndIsSavedBeforeReady) {
    // Each case runs in its own fresh process on a clean folder.
    const std::vector<std::string> layouts = {"cache raw", "cache base64", "data.zr", "root per id", "save-file library"};
    for (const std::string& layout : layouts) {
        SCOPED_TRACE(layout);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        // Comes after the folder is emptied, so the new process finds nothing of the layout before
        // it.
        Restart();
        std::filesystem::path file;
        // Files under zrcache stay after the import, while the two root files are deleted. The
        // save-file library case leaves the path empty and so skips the check.
        bool kept = true;
        if (layout == "cache raw") {
            file = Cache("main.zr");
            // Raw enciphered bytes are read by the storage itself, so this case attaches no
            // migrator.
            Write(file, encryption->Encrypt(kOldSave));
        } else if (layout == "cache base64") {
            file = Cache("main.zr");
            Write(file, encryption->EncryptToString(kOldSave));
            // The same save as base64 text is read through this migrator, which gets the data
            // asset whose older file it should look for.
            auto* m = Assets().Create<MigratorTextFile>("TextFileMigrator");
            m->storageUtility = utility;
            m->datas = {data};
            config->migrators = {m};
        } else if (layout == "data.zr") {
            file = Root("data.zr");
            // The added newline checks that a line end after the base64 text does not spoil
            // decoding.
            Write(file, encryption->EncryptToString(kOldSave) + "\n");
            auto* m = Assets().Create<OneFileMigrator>("OneFileMigrator");
            m->storageUtility = utility;
            m->oneFileData = data;
            config->migrators = {m};
            kept = false;
        } else if (layout == "root per id") {
            file = Root("main.zr");
            Write(file, encryption->EncryptToString(kOldSave));
            auto* m = Assets().Create<PathMigrator>("PathMigrator");
            m->storageUtility = utility;
            m->datas = {data};
            config->migrators = {m};
            kept = false;
        } else {
            auto fake = std::make_shared<FakeSaveFiles>();
            fake->entries = {{"PlayerData_Coins", "340"}, {"PlayerData_Sound", "True"}, {"PlayerData_Nick", "Zoë"}};
            SaveFileLibrary::Install(fake);
        }
        bool savedWhenReady = false;
        // Reads the disk from inside the ready callback: a save made after that moment would leave
        // the flag false, even if the file were right in the end.
        storage->onSystemInitialized += [&] { savedWhenReady = OnDisk({"PlayerData_Coins"}).size() == 1; };
        Start();
        ExpectImportedAndSaved();
        EXPECT_TRUE(savedWhenReady);
        if (!file.empty()) {
            EXPECT_EQ(std::filesystem::exists(file), kept);
        }
        // The installed library is shared by the whole process, so it is removed before anything
        // else runs.
        SaveFileLibrary::Install(nullptr);
    }
}

TEST_F(MigrationTest, FractionsOfAnOlderSaveReadTheSameUnderEveryCulture) {
    // The culture holds for the whole process, so it is put back at the end for later tests.
    const engine::Culture before = engine::Culture::Current();
    // German text uses a comma for decimals and a point for grouping, so a parse that followed the
    // culture could read 1.5 as 15, and a write could store "1,5". Both directions are checked.
    for (const char* culture : {"en-US", "de-DE"}) {
        SCOPED_TRACE(culture);
        ASSERT_TRUE(engine::Culture::SetCurrent(culture));
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        Restart();
        auto* volume = Variable<FloatVariable>("PlayerData_Volume");
        Write(Cache("main.zr"), encryption->Encrypt(R"({"PlayerData_Volume":1.5,"PlayerData_Coins":"340"})"));
        Start();
        EXPECT_FLOAT_EQ(volume->Value(), 1.5f);
        EXPECT_EQ(coins->Value(), 340);
        EXPECT_EQ(OnDisk({"PlayerData_Volume"}), (std::map<std::string, std::string>{{"PlayerData_Volume", "1.5"}}));
    }
    engine::Culture::SetCurrent(before);
}

// A variable the older save does not hold keeps the value its asset gives it,
// and the import writes that value, so the next process reads it too and not
// the zero of an empty text.
TEST_F(MigrationTest, KeyMissingFromTheOlderSaveKeepsItsDefaultInTheNextProcess) {
    // Called once for each process, because the variable has to be made again after Restart.
    const auto addLives = [this] {
        auto* lives = Variable<IntVariable>("PlayerData_Lives");
        lives->SetDefault(5);
        lives->SetValue(5);  // the starting value, as the asset data sets it: no text yet, not dirty
        lives->SetIsDirty(false);
        return lives;
    };
    IntVariable* lives = addLives();
    Write(Cache("main.zr"), encryption->Encrypt(kOldSave));
    Start();
    ASSERT_EQ(coins->Value(), 340);
    // The old save has no such key, so the import must leave the starting value alone.
    EXPECT_EQ(lives->Value(), 5);

    Restart();
    lives = addLives();
    Start();
    EXPECT_EQ(coins->Value(), 340);
    EXPECT_EQ(lives->Value(), 5);
    // The text on disk shows that the value was really stored, and does not just come from
    // addLives setting 5 again.
    EXPECT_EQ(OnDisk({"PlayerData_Lives"}), (std::map<std::string, std::string>{{"PlayerData_Lives", "5"}}));
}

TEST_F(MigrationTest, RootFileThatDoesNotImportIsKeptAndFirstStartStands) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The cases fail at successive stages: decoding the base64, deciphering, finding a JSON
    // object, and finding a key that a variable knows.
    const std::vector<Case> cases = {
        {"garbage", "this is not base64"},
        {"wrong key", engine::crypto::Base64Encode(engine::crypto::AesCbcEncrypt(
                          kOldSave, std::string(32, 'k'), std::string(16, 'v')))},
        {"not an object", ""},  // filled below: enciphered "[1,2]"
        {"no known keys", ""},  // filled below
    };
    // Taken by value because the list is const and the last two contents are filled in here, with
    // the encryption object of the restarted process.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        Restart();
        if (std::string(c.name) == "not an object") c.content = encryption->EncryptToString("[1,2]");
        if (std::string(c.name) == "no known keys") c.content = encryption->EncryptToString(R"({"Other":"1"})");
        Write(Root("data.zr"), c.content);
        auto* m = Assets().Create<OneFileMigrator>("OneFileMigrator");
        m->storageUtility = utility;
        m->oneFileData = data;
        config->migrators = {m};
        Start();
        // A failed import must not cost the player the old file, so it stays where it was.
        EXPECT_TRUE(std::filesystem::exists(Root("data.zr")));
        EXPECT_FALSE(storage->migrated());
        EXPECT_FALSE(storage->loaded());
        // The start still goes through as a first start and writes its own marker.
        EXPECT_EQ(OnDisk({"usePlayerPrefs"}).size(), 1u);
    }
}

TEST_F(MigrationTest, LegacyKeysMigratePerKindAndAreDeleted) {
    auto* prefs = Assets().Create<ReactiveVariableMigrator_PlayerPrefs>("PrefsMigrator");
    prefs->localizationSystem = localizationSystem;
    auto* prefsX = Assets().Create<ReactiveVariableMigrator_PlayerPrefsX>("PrefsXMigrator");
    prefsX->localizationSystem = localizationSystem;
    coins->SetMigration(prefs, "Coins");
    sound->SetMigration(prefsX, "SoundOn");
    auto* stars = Variable<DictionaryVariable_LangInt>("PlayerData_Stars");
    // With the last argument set, the key is an ending that follows a language name: "Stars" is
    // read from FrenchStars and GermanStars.
    stars->SetMigration(prefs, "Stars", true);
    auto* zero = Variable<BoolVariable>("PlayerData_Vibration");
    zero->SetMigration(prefs, "Vibration");

    Store().SetInt("Coins", 250);
    Store().SetInt("SoundOn", 1);
    Store().SetInt("FrenchStars", 12);
    Store().SetInt("GermanStars", 3);
    // A stored zero is a value and not a missing key, so it has to be migrated and deleted like
    // the others.
    Store().SetInt("Vibration", 0);
    Start();

    EXPECT_EQ(coins->Value(), 250);
    EXPECT_FALSE(sound->Value());  // dropped by the X kind whatever it held
    EXPECT_FALSE(zero->Value());
    // EnglishStars was not stored, so English reads 0. The key is also in the list below, which
    // shows that the migration did not create it.
    EXPECT_EQ(stars->Get(Language::English), 0);
    EXPECT_EQ(stars->Get(Language::French), 12);
    EXPECT_EQ(stars->Get(Language::German), 3);
    EXPECT_TRUE(storage->migrated());
    for (const char* key : {"Coins", "SoundOn", "FrenchStars", "GermanStars", "EnglishStars", "Vibration"})
        EXPECT_FALSE(Store().Has(key)) << key;
    EXPECT_EQ(OnDisk({"PlayerData_Coins"}), (std::map<std::string, std::string>{{"PlayerData_Coins", "250"}}));
}

TEST_F(MigrationTest, MigratorReadsEachKindAndLanguageBeforeDeleting) {
    // Used directly, without starting the storage, so each read and its delete can be seen alone.
    ReactiveVariableMigrator_PlayerPrefs prefs;
    prefs.localizationSystem = localizationSystem;
    Store().SetString("Lang", "French");
    EXPECT_EQ(prefs.MigrateSystemLanguage("Lang"), Language::French);
    EXPECT_FALSE(Store().Has("Lang"));
    Store().SetString("Lang", "Klingon");
    // A name that matches no language gives Unknown rather than an error.
    EXPECT_EQ(prefs.MigrateSystemLanguage("Lang"), Language::Unknown);

    Store().SetString("FrenchName", "x");
    // Only FrenchName exists, so the check by language finds it while the check for the plain key
    // does not.
    EXPECT_TRUE(prefs.ShouldMigrateLangSpecific("Name"));
    EXPECT_FALSE(prefs.ShouldMigrate("Name"));
    const auto names = prefs.MigrateDictionaryLangString("Name");
    // One key was stored but three entries come back: languages without a key get an entry too.
    EXPECT_EQ(names.size(), 3u);
    EXPECT_FALSE(prefs.ShouldMigrateLangSpecific("Name"));

    Store().SetString("When", "not a date");
    prefs.MigrateDateTime("When");
    EXPECT_TRUE(Store().Has("When"));  // an unreadable date keeps its entry

    Store().SetString("Map", R"({"1":5,"7":2})");
    const auto map = prefs.MigrateDictionaryIntInt("Map");
    // The quoted keys 1 and 7 are read as integers, giving two entries. A map that could be read
    // is deleted, unlike the date above.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_FALSE(Store().Has("Map"));
}

}  // namespace
}  // namespace framework
