#pragma once
// engine/io: what reads and writes outside the frame: the preference store on
// SQLite, files and paths, JSON, ciphers and hashes, culture-aware formatting
// and dates. Uses core only.
//
// The player's key-value preference store: text, int and float entries kept in
// memory and written to the SQLite database "prefs.db" in a folder (normally
// the data folder). Reads and writes touch memory only; Flush writes every
// entry changed or deleted since the last flush in one transaction, so a
// crash at any moment leaves the database holding either the previous flush
// or the new one, never a mix. Keep values that must change together in the
// same flush.
//
// A database that cannot be opened or read is logged, moved aside as
// "prefs.db.corrupt-YYYYMMDD-HHMMSS" and replaced by an empty one; start-up
// never fails because of it. If even a fresh database cannot be made, the
// store works in memory only and Flush reports false.
//
// Each entry has one type; reading it as another type gives the default
// (as does a missing key). Safe to call from any thread, though the game uses
// it from the main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.db";

    // The process-wide store, opened in Paths::DataFolder() at first use.
    static PreferenceStore& Instance();

    // Opens (creating when missing) the store in `folder` and loads it.
    explicit PreferenceStore(const std::filesystem::path& folder);
    // Flushes pending changes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Flushes, then switches to the store in `folder` (used when --data-dir
    // or a test moves the data folder after the instance was first used).
    void Reopen(const std::filesystem::path& folder);

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;

    // Setting a value replaces the entry whatever its previous type.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    void Delete(std::string_view key);
    void DeleteAll();

    // Writes pending changes in one transaction. Returns false (logged) when
    // the write failed; the changes stay pending for the next flush.
    bool Flush();

    // The last flush before the process ends: writes pending changes, then
    // closes the database. Returns false (logged) when they could not be
    // written; they are then given up, so the destructor has nothing left to
    // write (or log) while the process's statics go. Values stay readable;
    // later changes are kept in memory only, until Reopen.
    bool Close();

    // False when the store runs in memory only because no database could be made.
    bool IsPersistent() const;
    // The database file this store writes.
    std::filesystem::path FilePath() const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace engine
