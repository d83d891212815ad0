/*
 * Builds and keeps the list behind the simulated board: opponents drawn from a names file and a
 * countries file, and the player's own entry among them. When the game starts, it adopts the
 * stored list if that was marked as built and holds a player, and otherwise builds a new one. The
 * current user is the same object as the player's entry in the list, so a score change followed by
 * a sort is seen by every holder. A separate snapshot by value keeps the earlier order until
 * CopyData is called again.
 */
#include "leaderboards/simulated/FakeLeaderboardCaching.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "services/connectivity/CountryLocalization.h"
#include "services/localization/LocalizationSystem.h"

namespace leaderboards {

namespace {
constexpr std::size_t kMaxExtractedNameLength = 64;

// Lines split at line feeds, each without a trailing carriage return.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Testing with <= makes a text ending in a line feed yield a last empty line, and an empty
    // text yield one empty line. The callers drop these themselves.
    while (from <= text.size()) {
        const std::size_t at = text.find('\n', from);
        std::string line = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return lines;
}

// An empty string counts as blank. The unsigned char parameter matters because isspace is
// undefined for negative values, which bytes beyond ASCII can have.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

// Listeners whose target died are skipped by the events, so nothing is unhooked here:
// the events may already be gone when the asset database is cleared.
FakeLeaderboardCaching::~FakeLeaderboardCaching() = default;

void FakeLeaderboardCaching::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_names", namesFile);
    v.Field("_countries", countriesFile);
    v.Field("_localizationSystem", localizationSystem);
    v.Field("_countryLocalization", countryLocalization);
    v.Field("_onLeaderboardReset", onLeaderboardReset);
    v.Field("_onGameStarted", onGameStarted);
    v.Field("_onAllSystemsInitialized", onAllSystemsInitialized);
    v.Field("_entries", entries);
    v.Field("_playerName", playerName);
    v.Field("_cachingInitialized", cachingInitialized);
    v.Field("_leaderboardStartPosition", leaderboardStartPosition);
}

void FakeLeaderboardCaching::Enable() {
    if (data_.enabled) return;
    data_.enabled = true;
    // Remembers the events actually subscribed to, so Disable leaves those same ones even if the
    // public fields have been reassigned since.
    data_.onGameStarted = onGameStarted;
    data_.onAllSystemsInitialized = onAllSystemsInitialized;
    if (onGameStarted) onGameStarted->Subscribe(framework::Listener<>::Bind(this, &FakeLeaderboardCaching::Initialize));
    if (onAllSystemsInitialized)
        onAllSystemsInitialized->Subscribe(framework::Listener<>::Bind(this, &FakeLeaderboardCaching::AskCountry));
}

void FakeLeaderboardCaching::Disable() {
    if (!data_.enabled) return;
    data_.enabled = false;
    if (data_.onGameStarted)
        data_.onGameStarted->Unsubscribe(framework::Listener<>::Bind(this, &FakeLeaderboardCaching::Initialize));
    if (data_.onAllSystemsInitialized)
        data_.onAllSystemsInitialized->Unsubscribe(
            framework::Listener<>::Bind(this, &FakeLeaderboardCaching::AskCountry));
}

// Gives an empty list when nothing is stored, so callers can iterate without a test. The reference
// points into the stored list and lasts until entries is given another one, as BuildList does.
const std::vector<std::shared_ptr<FakeUserData>>& FakeLeaderboardCaching::Entries() const {
    static const std::vector<std::shared_ptr<FakeUserData>> kNone;
    const auto list = entries ? entries->Value() : nullptr;
    return list ? list->usersList : kNone;
}

// Creates the list on first use. Unlike Entries, it needs entries to be set.
FakeUserDataList& FakeLeaderboardCaching::List() {
    if (!entries->Value()) entries->SetValue(std::make_shared<FakeUserDataList>());
    return *entries->Value();
}

void FakeLeaderboardCaching::Initialize() {
    ZamrockSystem::Initialize();
    std::shared_ptr<FakeUserData> player;
    // The first entry not marked as an NPC is taken as the player.
    for (const auto& entry : Entries())
        if (!entry->isNpc) {
            player = entry;
            break;
        }
    const bool built = cachingInitialized && cachingInitialized->Value();
    if (built && player) {
        data_.currentUser = player;
        // Ranks are derived again from the scores, so the stored rank values are not relied on.
        RefreshRanks();
        data_.isInitialized = true;
        framework::ActionExtensions::Fire(onSystemInitialized);
    } else {
        if (built) framework::Log::Warning(kRebuildMessage);
        // A list marked as built but lacking a player is rebuilt under the stored player name; a
        // first build generates a name.
        InitializeCache(built);
    }
    if (onLeaderboardReset) onLeaderboardReset->Invoke();
}

// Drops the in-memory state but leaves the stored list and the built mark as they are, so the next
// Initialize can adopt them again.
void FakeLeaderboardCaching::Reset() {
    ZamrockSystem::Reset();
    data_.isInitialized = false;
    data_.currentUser.reset();
    data_.dataCopy.clear();
}

void FakeLeaderboardCaching::InitializeCache(bool keepStoredName) {
    if (!data_.currentUser) data_.currentUser = std::make_shared<FakeUserData>();
    FakeUserData& player = *data_.currentUser;
    // Provisional: the sort in BuildList overwrites it with the player's index in the list.
    player.rank = StartPosition();
    player.score = 0;
    player.isNpc = false;
    // An empty stored name is not kept, and the generated one is then written back so that a later
    // rebuild can reuse it.
    const bool keep = keepStoredName && playerName && !playerName->Value().empty();
    player.name = keep ? playerName->Value() : GeneratedPlayerName();
    if (playerName && !keep) playerName->SetValue(player.name);
    BuildList();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

// Starts the board afresh for the same player: name and country stay with the existing entry,
// while score and opponents are renewed.
void FakeLeaderboardCaching::ResetLeaderboard() {
    if (!data_.currentUser) {
        data_.currentUser = std::make_shared<FakeUserData>();
        if (playerName) data_.currentUser->name = playerName->Value();
    }
    data_.currentUser->rank = StartPosition();
    data_.currentUser->score = 0;
    data_.currentUser->isNpc = false;
    BuildList();
    if (onLeaderboardReset) onLeaderboardReset->Invoke();
}

// With a start position of 100, the second loop makes 99 opponents of ranks 98 down to 0 with
// scores 2 to 100, all above the player's 0. As long as the placeholder score is not above 0, the
// player then sorts to rank 99, displayed as 100. Both callers set the current user and its zero
// score beforehand.
void FakeLeaderboardCaching::BuildList() {
    const int s = StartPosition();
    std::vector<std::string> pool = SplitNames(NamesText());
    // The full set is kept aside because drawing empties pool.
    data_.allNames = pool;
    data_.refillWarned = false;
    const std::vector<std::string> codes = SplitCountryCodes(CountriesText());
    auto list = std::make_shared<FakeUserDataList>();
    // The max keeps a zero or negative start position from turning into a huge size_t. In that
    // case, as with 1, the opponents' loop does not run.
    list->usersList.reserve(static_cast<std::size_t>(std::max(s, 1)) + EXTRA_USERS);
    for (int i = 1; i <= EXTRA_USERS; ++i) {
        auto placeholder = std::make_shared<FakeUserData>(MakeOpponent(s + i, 0, pool, codes));
        placeholder->score = kPlaceholderScore;
        list->usersList.push_back(std::move(placeholder));
    }
    for (int r = s - 2; r >= 0; --r) list->usersList.push_back(std::make_shared<FakeUserData>(MakeOpponent(r, s - r, pool, codes)));
    list->usersList.push_back(data_.currentUser);
    entries->SetValue(std::move(list));
    // Ranks have to be settled before the list is written and copied. The built mark comes after
    // the write, so a first build interrupted earlier is done again at the next start.
    RefreshRanks();
    entries->ForceSerialize();
    CopyData();
    if (cachingInitialized) cachingInitialized->SetValue(true);
    data_.isInitialized = true;
}

std::string FakeLeaderboardCaching::GeneratedPlayerName() const {
    std::string word = kPlayerKey;
    if (localizationSystem) word = localizationSystem->Localize(kPlayerKey, services::LocalizationSystem::TextCase::Capitalized);
    // The upper bound is exclusive, as the index draws below also rely on, so the number is 1 to
    // 99.
    return word + std::to_string(engine::Random::Range(1, 100));
}

// Draws without replacement, so a name repeats only if the file repeats it or the pool has run out
// and been refilled. The warning appears once per build, and an empty name comes back when there
// are no names at all.
std::string FakeLeaderboardCaching::DrawName(std::vector<std::string>& pool) {
    if (pool.empty()) {
        pool = data_.allNames;
        if (!data_.refillWarned) {
            data_.refillWarned = true;
            framework::Log::Warning(kPoolRefilledMessage);
        }
        if (pool.empty()) return {};
    }
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    std::string name = std::move(pool[static_cast<std::size_t>(at)]);
    pool.erase(pool.begin() + at);
    return name;
}

std::string FakeLeaderboardCaching::DrawCountry(const std::vector<std::string>& codes) const {
    if (codes.empty()) return {};
    return codes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(codes.size())))];
}

FakeUserData FakeLeaderboardCaching::MakeOpponent(int rank, int score, std::vector<std::string>& pool,
                                                  const std::vector<std::string>& codes) {
    // Drawn in its own statement so that the name comes before the country in the random sequence;
    // the order of evaluating constructor arguments is unspecified.
    std::string name = DrawName(pool);
    return FakeUserData(rank, score, std::move(name), DrawCountry(codes), true);
}

// Takes one name out of the caller's pool, which also replaces the set used for refills. If the
// pool arrives empty, so is the refill, and the entry has no name. The entry is returned without
// joining the list.
FakeUserData FakeLeaderboardCaching::GenerateNewFakeEntry(int rank, std::vector<std::string>& names) {
    data_.allNames = names;
    FakeUserData entry = MakeOpponent(rank, 0, names, SplitCountryCodes(CountriesText()));
    entry.score = kPlaceholderScore;
    return entry;
}

void FakeLeaderboardCaching::RefreshRanks() {
    if (!entries || !entries->Value()) return;
    auto& list = entries->Value()->usersList;
    // Sorted in place: every holder of the list sees the new order at once.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // On equal scores the player goes ahead of opponents: reaching 50 passes an opponent who
        // has 50. Opponents with equal scores keep their earlier order.
        if (a->score != b->score) return a->score > b->score;
        return !a->isNpc && b->isNpc;
    });
    // Makes rank and index the same, which lookups by index elsewhere depend on.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->rank = static_cast<int>(i);
}

// Position counts from 0. The pointer belongs to the list and must not be kept beyond a rebuild;
// null means no entry has that rank.
FakeUserData* FakeLeaderboardCaching::GetUserAtPosition(int position) const {
    for (const auto& entry : Entries())
        if (entry->rank == position) return entry.get();
    return nullptr;
}

int FakeLeaderboardCaching::GetPlayersCount() const {
    if (!data_.isInitialized || Entries().empty()) return kNotReady;
    return static_cast<int>(Entries().size());
}

int FakeLeaderboardCaching::GetRealPlayersCount() const {
    if (!data_.isInitialized || Entries().empty()) return kNotReady;
    // Leaves out the placeholders that BuildList adds below the player, so a start position of 100
    // counts 100 players.
    return static_cast<int>(Entries().size()) - EXTRA_USERS;
}

// Copies the entries themselves and not their pointers, so later score changes and sorts do not
// reach the snapshot.
void FakeLeaderboardCaching::CopyData() {
    std::vector<FakeUserData> copy;
    copy.reserve(Entries().size());
    for (const auto& entry : Entries()) copy.emplace_back(*entry);
    data_.dataCopy = std::move(copy);
}

void FakeLeaderboardCaching::SaveCachingData() {
    if (entries) entries->ForceSerialize();
}

// Changes the list in memory only: SaveCachingData writes it, and the snapshot still shows the
// order before the change.
void FakeLeaderboardCaching::SetCurrentUserScore(int score) {
    if (!data_.currentUser) return;
    data_.currentUser->score = score;
    RefreshRanks();
}

void FakeLeaderboardCaching::AskCountry() {
    if (!countryLocalization) return;
    countryLocalization->CalculateMyCountry([this](bool success, std::optional<std::string> code) {
        // The answer only ever updates the player's own entry: an entry made
        // here would sit outside the list and be lost.
        if (!success || !code || !data_.currentUser) return;
        data_.currentUser->countryCode = *code;
        data_.currentUser->isNpc = false;
    });
}

// An absolute path is left alone, so once resolved against an absolute root, a path is not
// prefixed again. The cached texts are dropped because they may come from the former paths.
void FakeLeaderboardCaching::ResolveFiles(const std::filesystem::path& root) {
    for (std::string* file : {&namesFile, &countriesFile})
        if (!file->empty() && std::filesystem::path(*file).is_relative()) *file = (root / *file).string();
    data_.namesText.reset();
    data_.countriesText.reset();
}

std::vector<std::string> FakeLeaderboardCaching::CheckFiles() {
    std::vector<std::string> problems;
    // The file is read directly first because NamesText turns an unreadable file into an empty
    // text, which would hide the difference between the two problems reported here.
    if (!engine::Files::ReadAll(namesFile)) problems.push_back(namesFile + ": the leaderboard names list cannot be read");
    else if (SplitNames(NamesText()).empty()) problems.push_back(namesFile + ": the leaderboard names list holds no name");
    if (!engine::Files::ReadAll(countriesFile))
        problems.push_back(countriesFile + ": the leaderboard countries list cannot be read");
    else if (SplitCountryCodes(CountriesText()).empty())
        problems.push_back(countriesFile + ": the leaderboard countries list holds no \"Name,CC\" line");
    return problems;
}

// A failed read is cached as an empty text as well: the error is logged once, and the file is not
// tried again until ResolveFiles clears the cache.
const std::string& FakeLeaderboardCaching::NamesText() {
    if (!data_.namesText) {
        data_.namesText = engine::Files::ReadAll(namesFile).value_or(std::string());
        if (data_.namesText->empty()) framework::Log::Error("Simulated leaderboard: no names in " + namesFile);
    }
    return *data_.namesText;
}

const std::string& FakeLeaderboardCaching::CountriesText() {
    if (!data_.countriesText) {
        data_.countriesText = engine::Files::ReadAll(countriesFile).value_or(std::string());
        if (data_.countriesText->empty()) framework::Log::Error("Simulated leaderboard: no countries in " + countriesFile);
    }
    return *data_.countriesText;
}

std::vector<std::string> FakeLeaderboardCaching::SplitNames(const std::string& text) {
    std::vector<std::string> names = Lines(text);
    // Only empty lines go; a line of spaces stays as a name.
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    return names;
}

std::vector<std::string> FakeLeaderboardCaching::SplitCountryCodes(const std::string& text) {
    std::vector<std::string> codes;
    for (const std::string& line : Lines(text)) {
        const std::size_t first = line.find(',');
        if (first == std::string::npos) continue;
        const std::size_t second = line.find(',', first + 1);
        // Takes the second field: "France,FR,33" has commas at 6 and 9, so 9 - 6 - 1 = 2
        // characters give "FR". Without a second comma the rest of the line is taken. Nothing is
        // trimmed, and "France," gives an empty code.
        codes.push_back(line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    }
    return codes;
}

// The pattern also matches an empty string, so a caller that needs a real name has to test for
// that itself, as ExtractData does.
bool FakeLeaderboardCaching::IsAlphaNumeric(const std::string& text) {
    static const std::regex kPattern("^[a-zA-Z0-9]*$");
    return std::regex_match(text, kPattern);
}

bool FakeLeaderboardCaching::ExtractData(int entries, const std::filesystem::path& input,
                                         const std::filesystem::path& output, std::string& error) {
    const auto text = engine::Files::ReadAll(input);
    if (!text) {
        error = input.string() + ": cannot be read";
        return false;
    }
    std::vector<std::string> accepted;
    for (const std::string& line : Lines(*text))
        if (!Blank(line) && line.size() <= kMaxExtractedNameLength && IsAlphaNumeric(line)) accepted.push_back(line);
    if (accepted.empty()) {
        error = input.string() + ": no line is a name of 1 to 64 ASCII letters and digits";
        return false;
    }
    // Drawing from the accepted lines is drawing lines until one is accepted.
    std::string out;
    // Draws with replacement, so names can repeat and entries may exceed the number of accepted
    // lines. A count of zero or less writes an empty text.
    for (int i = 0; i < entries; ++i) {
        out += accepted[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(accepted.size())))];
        out += '\n';
    }
    return engine::Files::WriteAtomic(output, out, &error);
}

}  // namespace leaderboards
