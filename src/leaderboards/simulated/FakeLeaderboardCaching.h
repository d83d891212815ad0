#pragma once
// The store of the simulated leaderboard: one list of entries (the player, the
// generated opponents and EXTRA_USERS placeholders at the bottom), kept sorted
// and ranked, saved as JSON through `_entries`, built around the configurable
// start position S, rebuilt when a timed event ends, and copied into a
// snapshot for the screens.
//
// After every ranking: entries are ordered by score, highest first, the player
// first among equal scores and otherwise in their previous order; rank equals
// the index; exactly one entry (CurrentUser, the very object in the list) is
// not an NPC; the last EXTRA_USERS entries score the smallest int.
//
// A build places S - 1 opponents scoring S, S - 1, ..., 2 above the player
// (score 0, shown at position S), then the placeholders. Names come from the
// names list (split at line feeds, a trailing carriage return dropped, empty
// lines skipped), each at most once per build until the pool runs out; then
// the pool is refilled (names repeat) with one warning. Country codes are the
// second comma-separated field of a random usable line of the countries list
// (lines without one are skipped; with none usable the code is empty).
//
// A stored list without a player entry (the built flag saved, the list lost
// or unreadable) is rebuilt as on a first start, keeping the stored player
// name, with a warning.
//
// Main thread only.

#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "framework/variables/StringVariable.h"
#include "leaderboards/simulated/LeaderboardFakeUsersVariable.h"

namespace services {
class CountryLocalization;
class LocalizationSystem;
}  // namespace services

namespace leaderboards {

class FakeLeaderboardCaching : public framework::ZamrockSystem {
    VIALMIX_TYPE(FakeLeaderboardCaching, framework::ZamrockSystem)
public:
    static constexpr int EXTRA_USERS = 15;
    static constexpr int kNotReady = INT_MIN;
    static constexpr int kPlaceholderScore = INT_MIN;
    static constexpr const char* kPlayerKey = "player";
    static constexpr const char* kRebuildMessage =
        "Simulated leaderboard: the stored list has no player entry; rebuilt as on a first start";
    static constexpr const char* kPoolRefilledMessage =
        "Simulated leaderboard: the names list ran out during a build; names repeat";

    FakeLeaderboardCaching() = default;
    ~FakeLeaderboardCaching() override;

    // Data: the base's fields, "_names" and "_countries" (text files, relative
    // to the assets folder until ResolveFiles), "_localizationSystem",
    // "_countryLocalization", "_onLeaderboardReset", "_onGameStarted",
    // "_onAllSystemsInitialized", "_entries", "_playerName",
    // "_cachingInitialized", "_leaderboardStartPosition".
    void Fields(engine::FieldVisitor& v) override;
    // Follows the game-start and all-systems events.
    void OnLoaded() override { Enable(); }
    void Enable();
    void Disable();

    // The service start; also on every game start. Finds the player in the
    // stored list and ranks it, or builds the first list; then raises
    // _onLeaderboardReset.
    void Initialize() override;
    void Reset() override;
    // A new list for a new event: the player keeps name and country and
    // starts again at position S with score 0.
    void ResetLeaderboard();
    void RefreshRanks();

    FakeUserData* GetUserAtPosition(int position) const;
    // The list length, or kNotReady before the list is ready or when it is empty.
    int GetPlayersCount() const;
    // The length minus EXTRA_USERS (opponents and the player), or kNotReady.
    int GetRealPlayersCount() const;
    // The snapshot becomes a copy of every live entry, in list order.
    void CopyData();
    // Marks the list for the next save (after in-place changes).
    void SaveCachingData();
    int CurrentUserRank() const { return data_.currentUser ? data_.currentUser->rank : 0; }
    void SetCurrentUserScore(int score);
    // A placeholder for `rank`, named from `names` (drawn names are removed).
    FakeUserData GenerateNewFakeEntry(int rank, std::vector<std::string>& names);

    FakeUserData* CurrentUser() const { return data_.currentUser.get(); }
    const std::vector<FakeUserData>& DataCopy() const { return data_.dataCopy; }
    bool IsInitialized() const { return data_.isInitialized; }
    // The live entries in order; empty before a list exists.
    const std::vector<std::shared_ptr<FakeUserData>>& Entries() const;

    // The names and countries texts (read from their files on first use);
    // tests and tools may set them directly.
    void SetNamesText(std::string text) { data_.namesText = std::move(text); }
    void SetCountriesText(std::string text) { data_.countriesText = std::move(text); }
    // Makes relative file names absolute under `root`.
    void ResolveFiles(const std::filesystem::path& root);
    // What is wrong with the files (missing, unreadable, nothing usable); empty when they serve.
    std::vector<std::string> CheckFiles();

    // The names pool of one build and the usable country codes.
    static std::vector<std::string> SplitNames(const std::string& text);
    static std::vector<std::string> SplitCountryCodes(const std::string& text);

    // Developer tool: `entries` lines drawn at random from the lines of
    // `input`, each not blank, 1 to 64 characters and ASCII letters and
    // digits only (repeats possible), written one per line to `output`.
    // False, with `error` set, when the input cannot be read, holds no such
    // line, or the output cannot be written.
    static bool ExtractData(int entries, const std::filesystem::path& input, const std::filesystem::path& output,
                            std::string& error);
    static bool IsAlphaNumeric(const std::string& text);

    std::string namesFile;
    std::string countriesFile;
    services::LocalizationSystem* localizationSystem = nullptr;
    services::CountryLocalization* countryLocalization = nullptr;
    framework::SimpleEvent* onLeaderboardReset = nullptr;
    framework::SimpleEvent* onGameStarted = nullptr;
    framework::SimpleEvent* onAllSystemsInitialized = nullptr;
    LeaderboardFakeUsersVariable* entries = nullptr;
    framework::StringVariable* playerName = nullptr;
    framework::BoolVariable* cachingInitialized = nullptr;
    framework::IntVariable_Configurable* leaderboardStartPosition = nullptr;

private:
    int StartPosition() const { return leaderboardStartPosition ? leaderboardStartPosition->Value() : 1; }
    FakeUserDataList& List();
    void InitializeCache(bool keepStoredName);
    // Fills a new list with placeholders and opponents around position S and
    // appends the player at S; then ranks, marks and snapshots.
    void BuildList();
    std::string GeneratedPlayerName() const;
    std::string DrawName(std::vector<std::string>& pool);
    std::string DrawCountry(const std::vector<std::string>& codes) const;
    FakeUserData MakeOpponent(int rank, int score, std::vector<std::string>& pool, const std::vector<std::string>& codes);
    void AskCountry();
    const std::string& NamesText();
    const std::string& CountriesText();

    struct Data {
        std::shared_ptr<FakeUserData> currentUser;
        std::vector<FakeUserData> dataCopy;
        bool isInitialized = false;
        bool enabled = false;
        std::optional<std::string> namesText;
        std::optional<std::string> countriesText;
        // The full names list of the build in progress, to refill the pool.
        std::vector<std::string> allNames;
        bool refillWarned = false;
        framework::SimpleEvent* onGameStarted = nullptr;
        framework::SimpleEvent* onAllSystemsInitialized = nullptr;
    } data_;
};

}  // namespace leaderboards
