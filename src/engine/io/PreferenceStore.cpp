/*
 * Keeps typed key-value entries in memory and saves them to an SQLite file. Opening loads the
 * whole table into a map, and reads are answered from that map. Changes update the map and note
 * what differs from the file, until a flush writes the notes in a single transaction. The public
 * methods take the lock and then call Data, whose own methods do not lock. When no database can be
 * opened, the map goes on working and flushing pending changes reports failure.
 */
#include "engine/io/PreferenceStore.h"

#include "engine/core/EngineLog.h"
#include "engine/io/Paths.h"

#include <sqlite3.h>

#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <variant>

namespace engine {
namespace {

using Value = std::variant<std::string, int, float>;

// Stored type tags; part of the file format, never renumber.
enum StoredType : int { kText = 0, kInt = 1, kFloat = 2 };

// Owns one prepared statement. Finalising a null pointer does nothing, so an unprepared or already
// closed Statement may be destroyed as it is.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
    bool Prepare(sqlite3* db, const char* sql) { return sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK; }
    // Runs a statement that returns no rows, then resets it for the next use.
    bool Run() {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // Drops the pointers bound with SQLITE_STATIC, so none outlives the string it refers to.
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    }
};

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Errors where the file itself is at fault, so moving it aside helps. A busy
// or locked database belongs to someone else (another running copy) and is
// left alone.
bool FileIsAtFault(int code) {
    // Extended result codes keep the primary code in the low byte: 261, a busy variant, gives 261
    // & 0xFF = 5, SQLITE_BUSY.
    const int primary = code & 0xFF;
    return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_NOMEM;
}

}  // namespace

// Everything behind the store, guarded by lock. A null db means memory only.
struct PreferenceStore::Data {
    mutable std::mutex lock;
    std::filesystem::path file;
    // std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, Value, std::less<>> values;
    // A key is in dirty or in deleted but not in both: Set takes it out of deleted, and Delete
    // takes it out of dirty.
    std::set<std::string, std::less<>> dirty;    // set since the last flush
    std::set<std::string, std::less<>> deleted;  // deleted since the last flush
    bool clearAll = false;                       // DeleteAll since the last flush
    bool failureLogged = false;

    sqlite3* db = nullptr;
    Statement begin, commit, rollback, upsert, erase, eraseAll;

    ~Data() { Close(); }

    // Statements go before the connection they belong to. Nulling the pointers makes a second call
    // harmless and keeps the Statement destructors from finalising twice.
    void Close() {
        for (Statement* s : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) {
            sqlite3_finalize(s->stmt);
            s->stmt = nullptr;
        }
        if (db) sqlite3_close_v2(db);  // _v2: statements still alive in a caller are finalised later
        db = nullptr;
    }

    void ResetState() {
        values.clear();
        dirty.clear();
        deleted.clear();
        clearAll = false;
        failureLogged = false;
    }

    // Opens `file`, checks it and loads every entry. Returns 0 or the failing
    // SQLite code, with `why` describing it; on failure nothing stays open.
    int TryOpen(std::string& why) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                 nullptr);
        // The shared way out on failure. The message is read first because it belongs to the
        // connection that Close gives up, and entries loaded so far are dropped. A code of
        // SQLITE_OK is turned into SQLITE_ERROR so that a failure cannot look like success.
        const auto failed = [&](int code) {
            why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
            values.clear();
            Close();
            return code == SQLITE_OK ? SQLITE_ERROR : code;
        };
        if (rc != SQLITE_OK) return failed(rc);
        // Waits up to 2 seconds for another connection's lock before a call returns SQLITE_BUSY.
        sqlite3_busy_timeout(db, 2000);
        // A file that is not a database fails here already.
        if ((rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
        // In WAL mode, FULL syncs the log at each commit, so a finished flush is meant to survive
        // a power loss.
        if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
        {
            Statement check;
            // quick_check answers with a single "ok" row, or with rows describing the damage.
            if (!check.Prepare(db, "PRAGMA quick_check")) return failed(sqlite3_errcode(db));
            rc = sqlite3_step(check.stmt);
            const auto* result = rc == SQLITE_ROW ? sqlite3_column_text(check.stmt, 0) : nullptr;
            if (!result || std::string_view(reinterpret_cast<const char*>(result)) != "ok") {
                // A row with other text means damage, reported as SQLITE_CORRUPT so that Open
                // moves the file aside. A failed step keeps its own code, so a busy database is
                // not mistaken for a broken one.
                const int code = rc == SQLITE_ROW ? SQLITE_CORRUPT : rc;
                // Copied before failed() closes the connection that owns the message; why is then
                // set again, because failed() has overwritten it.
                std::string detail = result ? reinterpret_cast<const char*>(result) : sqlite3_errmsg(db);
                failed(code);
                why = "integrity check failed: " + detail;
                return code;
            }
        }
        // The value column has no declared type, so SQLite keeps text, integers and reals as they
        // were bound.
        rc = sqlite3_exec(db,
                          "CREATE TABLE IF NOT EXISTS prefs ("
                          " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
        // Prepared after the table exists, as SQLite checks table names while preparing. BEGIN
        // IMMEDIATE takes the write lock at once, so a conflict with another writer shows up
        // before any change is made.
        if (!begin.Prepare(db, "BEGIN IMMEDIATE") || !commit.Prepare(db, "COMMIT") ||
            !rollback.Prepare(db, "ROLLBACK") ||
            !upsert.Prepare(db,
                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                            " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value") ||
            !erase.Prepare(db, "DELETE FROM prefs WHERE key = ?1") || !eraseAll.Prepare(db, "DELETE FROM prefs"))
            return failed(sqlite3_errcode(db));

        Statement select;
        if (!select.Prepare(db, "SELECT key, type, value FROM prefs")) return failed(sqlite3_errcode(db));
        while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
            // The byte count, not a terminator, sets the length, so text containing zero bytes is
            // read whole.
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.stmt, 0)));
            switch (sqlite3_column_int(select.stmt, 1)) {
                case kText: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
                    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.stmt, 2));
                    values[std::move(key)] = std::string(text ? text : "", text ? size : 0);
                    break;
                }
                case kInt: values[std::move(key)] = sqlite3_column_int(select.stmt, 2); break;
                case kFloat: values[std::move(key)] = static_cast<float>(sqlite3_column_double(select.stmt, 2)); break;
                // The row is left out of memory but stays in the file until that key is deleted or
                // set, or everything is cleared.
                default: LogWarning("Preference store: entry '" + key + "' has an unknown type and is ignored");
            }
        }
        // The loop also ends on a read error; only SQLITE_DONE means that every row was seen.
        if (rc != SQLITE_DONE) return failed(rc);
        return SQLITE_OK;
    }

    // Moves the database (and its journal files) aside under a dated name.
    void MoveAside() {
        std::filesystem::path target;
        const std::string stamp = Timestamp();
        // Looks for an unused name: a second move within the same second gets "-1" after the
        // stamp, the next "-2".
        for (int n = 0;; ++n) {
            target = file;
            target += ".corrupt-" + stamp + (n ? "-" + std::to_string(n) : "");
            std::error_code ec;
            if (!std::filesystem::exists(target, ec)) break;
        }
        std::error_code ec;
        std::filesystem::rename(file, target, ec);
        if (ec) {
            LogError("Preference store: cannot move " + file.string() + " aside: " + ec.message());
            return;
        }
        // The log may hold commits not yet copied into the main file, so it travels with its own
        // database and is not left beside the new one.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path from = file, to = target;
            from += suffix;
            to += suffix;
            std::error_code ignored;
            if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
        }
        LogError("Preference store: moved the unreadable database to " + target.string());
    }

    // Drops the map and any unsaved changes, so a caller that wants them kept must flush first, as
    // Reopen does.
    void Open(const std::filesystem::path& folder) {
        Close();
        ResetState();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        file = folder / kFileName;
        std::string why;
        int rc = TryOpen(why);
        if (rc == SQLITE_OK) return;
        LogError("Preference store: cannot open " + file.string() + ": " + why);
        // With no file there is nothing to move, for instance when the folder could not be
        // created.
        if (!FileIsAtFault(rc) || !std::filesystem::exists(file, ec)) {
            LogError("Preference store: keeping preferences in memory only");
            return;
        }
        MoveAside();
        // Normally creates a fresh, empty database. If the move failed, the old file is still
        // there and is tried once more.
        if ((rc = TryOpen(why)) != SQLITE_OK) {
            LogError("Preference store: cannot create " + file.string() + ": " + why +
                     "; keeping preferences in memory only");
        }
    }

    bool HasPending() const { return clearAll || !dirty.empty() || !deleted.empty(); }

    bool FlushLocked() {
        if (!HasPending()) return true;
        if (!db) {
            // Logged once per Open, since each later flush with pending changes would fail the
            // same way.
            if (!failureLogged) LogError("Preference store: no database; changes are kept in memory only");
            failureLogged = true;
            return false;
        }
        bool ok = begin.Run();
        // The order matters: clear, then single deletions, then new values. After DeleteAll and
        // SetInt("a", 1), the table is emptied and "a" is inserted; the other way round "a" would
        // be lost.
        if (ok && clearAll) ok = eraseAll.Run();
        for (auto it = deleted.begin(); ok && it != deleted.end(); ++it) {
            // SQLITE_STATIC binds without copying. The key lives in the set, which does not change
            // before Run clears the binding.
            sqlite3_bind_text(erase.stmt, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
            ok = erase.Run();
        }
        for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
            const auto found = values.find(*it);
            if (found == values.end()) continue;
            sqlite3_bind_text(upsert.stmt, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
            const Value& value = found->second;
            if (const auto* text = std::get_if<std::string>(&value)) {
                sqlite3_bind_int(upsert.stmt, 2, kText);
                sqlite3_bind_text(upsert.stmt, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
            } else if (const auto* number = std::get_if<int>(&value)) {
                sqlite3_bind_int(upsert.stmt, 2, kInt);
                sqlite3_bind_int(upsert.stmt, 3, *number);
            } else {
                sqlite3_bind_int(upsert.stmt, 2, kFloat);
                // Widening a float to double is exact, so narrowing it again on load gives back
                // the same finite value.
                sqlite3_bind_double(upsert.stmt, 3, static_cast<double>(std::get<float>(value)));
            }
            ok = upsert.Run();
        }
        if (ok) ok = commit.Run();
        if (!ok) {
            // Logged before the rollback, which would replace the connection's error message.
            LogError(std::string("Preference store: flush failed: ") + sqlite3_errmsg(db));
            // Autocommit is on when no transaction is open, either because BEGIN failed or because
            // SQLite has already rolled back. The notes of what changed are kept, so the next
            // flush tries them all again.
            if (!sqlite3_get_autocommit(db)) rollback.Run();
            return false;
        }
        dirty.clear();
        deleted.clear();
        clearAll = false;
        return true;
    }

    template <class T> void Set(std::string_view key, T value) {
        const auto found = values.find(key);
        if (found != values.end()) {
            // An equal value of the same type marks nothing, which spares the next flush a write.
            // A different type counts as a change: int 1 over float 1.0 replaces the entry.
            if (const T* current = std::get_if<T>(&found->second); current && *current == value) return;
            found->second = std::move(value);
        } else {
            values.emplace(std::string(key), std::move(value));
        }
        if (const auto d = deleted.find(key); d != deleted.end()) deleted.erase(d);
        dirty.emplace(key);
    }

    template <class T> T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        if (found == values.end()) return fallback;
        // No conversion between types: asking for an int where a float is stored gives the
        // fallback.
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
};

PreferenceStore& PreferenceStore::Instance() {
    // The folder is looked up once, on the first call; a later SetDataFolder does not move this
    // instance, but Reopen does.
    static PreferenceStore instance(Paths::DataFolder());
    return instance;
}

PreferenceStore::PreferenceStore(const std::filesystem::path& folder) : data_(std::make_unique<Data>()) {
    data_->Open(folder);
}

PreferenceStore::~PreferenceStore() {
    // The guard ends with this body, before data_ and the mutex inside it are destroyed.
    std::lock_guard guard(data_->lock);
    data_->FlushLocked();
}

void PreferenceStore::Reopen(const std::filesystem::path& folder) {
    std::lock_guard guard(data_->lock);
    // Pending changes belong to the old file and must be written before Open discards them.
    data_->FlushLocked();
    data_->Open(folder);
}

bool PreferenceStore::Has(std::string_view key) const {
    std::lock_guard guard(data_->lock);
    // True for an entry of any type, so a getter of another type may still return its fallback.
    return data_->values.find(key) != data_->values.end();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard guard(data_->lock);
    return data_->Get<std::string>(key, std::string(fallback));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    std::lock_guard guard(data_->lock);
    return data_->Get<int>(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    std::lock_guard guard(data_->lock);
    return data_->Get<float>(key, fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard guard(data_->lock);
    data_->Set<std::string>(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    std::lock_guard guard(data_->lock);
    data_->Set<int>(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard guard(data_->lock);
    data_->Set<float>(key, value);
}

void PreferenceStore::Delete(std::string_view key) {
    std::lock_guard guard(data_->lock);
    Data& d = *data_;
    if (const auto found = d.values.find(key); found != d.values.end()) d.values.erase(found);
    if (const auto found = d.dirty.find(key); found != d.dirty.end()) d.dirty.erase(found);
    // Recorded even when absent from memory: an entry of unknown type may still be on disk.
    d.deleted.emplace(key);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard guard(data_->lock);
    Data& d = *data_;
    d.values.clear();
    d.dirty.clear();
    d.deleted.clear();
    // Replaces the single deletions noted so far; values set afterwards are noted in dirty and
    // survive the clearing.
    d.clearAll = true;
}

bool PreferenceStore::Flush() {
    std::lock_guard guard(data_->lock);
    return data_->FlushLocked();
}

bool PreferenceStore::Close() {
    std::lock_guard guard(data_->lock);
    Data& d = *data_;
    // Flushed while the connection is still open. The map is kept, so getters go on answering;
    // later changes stay in memory, and flushing them returns false until Reopen succeeds in
    // opening a database.
    const bool written = d.FlushLocked();
    d.Close();
    d.dirty.clear();
    d.deleted.clear();
    d.clearAll = false;
    return written;
}

bool PreferenceStore::IsPersistent() const {
    std::lock_guard guard(data_->lock);
    return data_->db != nullptr;
}

std::filesystem::path PreferenceStore::FilePath() const {
    std::lock_guard guard(data_->lock);
    // Set before the open is attempted, so it names the intended file even when the store is
    // memory only.
    return data_->file;
}

}  // namespace engine
