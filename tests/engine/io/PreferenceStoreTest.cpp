/*
 * Tests PreferenceStore, a typed key-value store that is backed by an SQLite file and falls back
 * to memory when that file cannot be used. Most checks write through one store, let it go out of
 * scope and open a second one on the same folder, so that what is read came from disk. The failure
 * tests put garbage, a lock or a plain file in the way and compare the logged errors word for
 * word. The last test kills a writing process to show that a flush is applied as a whole.
 */
#include "engine/io/PreferenceStore.h"

#include "engine/core/EngineLog.h"
#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using engine::PreferenceStore;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// Captures engine log output for the duration of a test.
struct LogCapture {
    // Holds error messages in the order they were logged; other severities are dropped.
    std::vector<std::string> errors;
    engine::LogSink previous;
    LogCapture() {
        // The sink captures this, so the object must stay where it was built until its destructor
        // puts the previous sink back. Declare it before a store whose destructor may log, as
        // locals are destroyed in reverse order.
        previous = engine::SetLogSink([this](engine::LogSeverity severity, std::string_view message) {
            if (severity == engine::LogSeverity::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() { engine::SetLogSink(previous); }
};

// Lists the databases that were moved aside. The -wal and -shm names are skipped because SQLite
// keeps such side files next to a database, and counting them would make one moved database look
// like several.
std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0 &&
            entry.path().filename().string().find("-wal") == std::string::npos &&
            entry.path().filename().string().find("-shm") == std::string::npos)
            found.push_back(entry.path());
    return found;
}

}  // namespace

TEST(PreferenceStoreTest, TypedValuesSurviveReopening) {
    TempFolder folder("prefs");
    // Four bytes, 'a', NUL, 'b' and FF; without the length the string would end at the NUL.
    const std::string binary("a\0b\xff", 4);
    {
        PreferenceStore store(folder.path());
        EXPECT_TRUE(store.IsPersistent());
        store.SetString("text", "Zoë – 日本語");
        store.SetString("empty", "");
        store.SetString("binary", binary);
        // The smallest int, written as a difference because 2147483648 does not fit in an int
        // literal.
        store.SetInt("int", -2147483647 - 1);
        store.SetFloat("float", 0.1f);
        store.SetInt("retyped", 5);
        // Same key, new type: the later call replaces both the value and its type.
        store.SetString("retyped", "now text");
        store.SetString("gone", "x");
        ASSERT_TRUE(store.Flush());
        // The key is already on disk from the flush above, so the deletion itself has to reach the
        // database as well.
        store.Delete("gone");
        store.SetInt("unflushed", 7);  // the destructor flushes
    }
    PreferenceStore store(folder.path());
    EXPECT_EQ(store.GetString("text"), "Zoë – 日本語");
    EXPECT_TRUE(store.Has("empty"));
    // A stored empty string counts as present, so the fallback is not used.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString("binary"), binary);
    EXPECT_EQ(store.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);  // exact: floats round-trip through double
    EXPECT_EQ(store.GetString("retyped"), "now text");
    EXPECT_EQ(store.GetInt("retyped", 42), 42);  // wrong type reads as the default
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(store.GetInt("unflushed"), 7);
    EXPECT_FALSE(store.Has("missing"));
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
}

TEST(PreferenceStoreTest, DeleteAllThenSetKeepsOnlyNewEntries) {
    TempFolder folder("prefs");
    {
        PreferenceStore store(folder.path());
        store.SetString("a", "1");
        store.SetString("b", "2");
        ASSERT_TRUE(store.Flush());
        // The wipe and the new "b" go out in one flush and their order matters: "a" must vanish,
        // while "b" must end as "3" and not be swept away with the old rows.
        store.DeleteAll();
        store.SetString("b", "3");
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store(folder.path());
    EXPECT_FALSE(store.Has("a"));
    EXPECT_EQ(store.GetString("b"), "3");
}

TEST(PreferenceStoreTest, KeysAreDataNotSql) {
    TempFolder folder("prefs");
    const std::string key = "x'); DROP TABLE prefs; --";
    {
        PreferenceStore store(folder.path());
        store.SetString(key, "v");
        store.SetString("other", "w");
        ASSERT_TRUE(store.Flush());
        // Pasted into a DELETE statement, this text would match every row. Bound as a plain key it
        // matches none, so both entries must still be there after reopening.
        store.Delete("x' OR '1'='1");
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store(folder.path());
    EXPECT_EQ(store.GetString(key), "v");
    EXPECT_EQ(store.GetString("other"), "w");
}

TEST(PreferenceStoreTest, UnreadableDatabaseIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // One page of filler that gets a valid 16-byte SQLite signature, so it fails on the header
    // fields behind the signature and not on the signature itself.
    std::string badPage(4096, '\x5a');
    badPage.replace(0, 16, std::string("SQLite format 3\0", 16));  // right magic, nonsense after
    const std::vector<Case> cases = {
        {"garbage", "this is not a database at all, just some garbage bytes \x01\x02\x03"},
        {"bad header", badPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder("prefs");
        const fs::path file = folder.path() / PreferenceStore::kFileName;
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the store opens it.
        std::ofstream(file, std::ios::binary) << c.bytes;
        LogCapture log;
        {
            PreferenceStore store(folder.path());
            // Moving the bad file aside frees its name, so the store is persistent again with a
            // new, empty database.
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.Has("anything"));
            store.SetString("fresh", "yes");
            EXPECT_TRUE(store.Flush());
        }
        const auto copies = CorruptCopies(folder.path());
        ASSERT_EQ(copies.size(), 1u);
        // Comparing the whole list fixes the number and order of messages. The copy's name is not
        // known in advance, so the folder is scanned first.
        EXPECT_EQ(log.errors, (std::vector<std::string>{
                                  "Preference store: cannot open " + file.string() + ": file is not a database",
                                  "Preference store: moved the unreadable database to " + copies[0].string()}));
        std::ifstream in(copies[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);  // kept for inspection
        PreferenceStore reopened(folder.path());
        EXPECT_EQ(reopened.GetString("fresh"), "yes");
        // The second open finds a good database and moves nothing, so the count stays at one.
        EXPECT_EQ(CorruptCopies(folder.path()).size(), 1u);
    }
}

// Another copy of the game holding a write lock on the database: the file is
// not at fault, so it is left where it is, untouched, and the store keeps
// its values in memory, saying why.
TEST(PreferenceStoreTest, LockedDatabaseIsLeftAloneAndTheStoreRunsInMemory) {
    TempFolder folder("prefs");
    const fs::path file = folder.path() / PreferenceStore::kFileName;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The table is built by hand in the layout the store reads: the row with type 0 comes back
    // through GetString further down.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                                  "INSERT INTO prefs VALUES ('kept', 0, 'yes');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // An exclusive transaction keeps other connections from reading or writing until it ends, so
    // the store is already blocked while opening.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        PreferenceStore store(folder.path());
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("k", 1);
        EXPECT_EQ(store.GetInt("k"), 1);
        EXPECT_EQ(log.errors, (std::vector<std::string>{
                                  "Preference store: cannot open " + file.string() + ": database is locked",
                                  "Preference store: keeping preferences in memory only"}));
        EXPECT_TRUE(CorruptCopies(folder.path()).empty());
    }
    // Ends the lock. The same file must now open normally and still hold the row written before.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    PreferenceStore reopened(folder.path());
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetString("kept"), "yes");
    EXPECT_TRUE(CorruptCopies(folder.path()).empty());
}

TEST(PreferenceStoreTest, FolderThatCannotHoldADatabaseFallsBackToMemory) {
    TempFolder folder("prefs");
    // The store is given the path of a regular file as its folder, so no database can be created
    // below it.
    const fs::path blocker = folder.path() / "not-a-folder";
    std::ofstream(blocker) << "a file where the folder should be";
    LogCapture log;
    PreferenceStore store(blocker);
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("k", 1);
    EXPECT_EQ(store.GetInt("k"), 1);
    // With no database, Flush returns false and logs the third message expected below; the first
    // two come from opening.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{
                  "Preference store: cannot open " + (blocker / PreferenceStore::kFileName).string() +
                      ": unable to open database file",
                  "Preference store: keeping preferences in memory only",
                  "Preference store: no database; changes are kept in memory only"}));
}

// The last flush of a process: what it could write is on disk, what it could
// not is reported once and given up, so the store's destructor (run among the
// process's statics, maybe after the logs) has nothing left to do.
TEST(PreferenceStoreTest, CloseWritesOrReportsOnceAndLeavesNothingPending) {
    TempFolder folder("prefs");
    const fs::path blocker = folder.path() / "not-a-folder";
    std::ofstream(blocker) << "a file where the folder should be";
    struct Case {
        const char* name;
        fs::path where;
        bool lockedByAnotherWriter;
        bool written;
    };
    // The rows differ in what stops the write: nothing, no database at all, or a lock held by a
    // second connection.
    const std::vector<Case> cases = {
        {"database", folder.path(), false, true},
        {"memory only", blocker, false, false},
        {"database another writer holds", folder.path(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the database of the previous row, so that each case starts without stored
        // values.
        fs::remove(folder.path() / PreferenceStore::kFileName);
        LogCapture log;
        {
            PreferenceStore store(c.where);
            sqlite3* other = nullptr;
            // The lock is taken after the store has opened, unlike in the locked-database test
            // above, so opening succeeds and it is the write in Close that fails.
            if (c.lockedByAnotherWriter) {
                ASSERT_EQ(sqlite3_open((c.where / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
                ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            }
            // Drops what opening logged, such as the two messages of the memory-only case, leaving
            // just the report from Close to be counted.
            log.errors.clear();
            store.SetString("PlayerData_Coins", "12");
            EXPECT_EQ(store.Close(), c.written);
            EXPECT_EQ(log.errors.size(), c.written ? 0u : 1u);
            EXPECT_EQ(store.GetString("PlayerData_Coins"), "12") << "values stay readable";
            // Cleared again so that the list checked after this block holds only what the store's
            // destructor logs.
            log.errors.clear();
            if (other) sqlite3_close(other);
        }
        EXPECT_TRUE(log.errors.empty()) << "the destructor found nothing to write";
        if (c.written) {
            EXPECT_EQ(PreferenceStore(c.where).GetString("PlayerData_Coins"), "12");
        }
    }
}

// A process killed in the middle of flushing leaves one whole generation.
TEST(PreferenceStoreTest, KilledWriterLeavesOldOrNewValuesNeverAMix) {
    // Hundreds of keys per generation make a flush span many rows, giving the kill a chance to
    // land inside one.
    constexpr int kKeys = 400;
    TempFolder folder("prefs");
    // The rounds share one folder and kill the child 3, 10 and 17 ms after it has reported its
    // first flush, so the kill falls at different points of its work.
    for (int round = 0; round < 3; ++round) {
        // The child sends one byte through this pipe once its first generation has been flushed,
        // so the parent does not kill it before there is anything to check.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            PreferenceStore store(folder.path());
            const int start = store.GetInt("generation");
            // The loop has no exit, so the child ends by SIGKILL and does not run on into the test
            // framework's code.
            for (int generation = start + 1;; ++generation) {
                for (int k = 0; k < kKeys; ++k) store.SetInt("key" + std::to_string(k), generation);
                store.SetInt("generation", generation);
                store.Flush();
                if (generation == start + 1) {
                    const char byte = 1;
                    (void)!::write(ready[1], &byte, 1);
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // and the test fails instead of hanging.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(3000 + round * 7000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Confirms that the child died from a signal and did not exit by itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        PreferenceStore store(folder.path());
        ASSERT_TRUE(store.IsPersistent());
        const int generation = store.GetInt("generation");
        // The byte arrived after the first flush, so at least generation 1 must be on disk.
        EXPECT_GE(generation, 1);
        // Equal values collapse in the set. A whole generation g gives exactly {g}; a mix of two
        // gives two members, and a missing key adds -1.
        std::set<int> seen;
        for (int k = 0; k < kKeys; ++k) seen.insert(store.GetInt("key" + std::to_string(k), -1));
        EXPECT_EQ(seen, std::set<int>{generation}) << "round " << round;
        EXPECT_TRUE(CorruptCopies(folder.path()).empty());
    }
}
