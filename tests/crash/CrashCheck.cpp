// crash_check DATA_DIR STATE_FILE [ASSETS_DIR]: what a killed game left in its
// data folder, checked against what the last check saw (kept in STATE_FILE,
// which this writes anew). The crash harness runs it after every kill:
// - the level counters (highest reached, being played) never go back;
// - each save slot is empty or holds a board of its own counter's level:
//   the level set's bottles (plus the extra bottles it records), each bottle
//   well formed, every colour of the level there exactly as often as in it;
// - coins plus coins still owed change only by the coin awards and spends
//   the analytics file records ("resource_source" / "resource_sink").
// Prints one line with what it saw; exits 1 with the reasons when a check fails.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/PreferenceStore.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/GameStateData.h"
#include "gameplay/level/LevelSetCipher.h"
#include "gameplay/level/LevelsDeserialization.h"

namespace {

namespace fs = std::filesystem;
using namespace gameplay;

struct Seen {
    long long currentLevel = 0, playingLevel = 0;
    bool coinsKnown = false;
    long long coins = 0;           // coins plus coins owed
    std::set<std::string> events;  // coin events already accounted for
};

Seen ReadState(const fs::path& file) {
    Seen s;
    std::ifstream in(file);
    std::string word;
    while (in >> word) {
        if (word == "levels") in >> s.currentLevel >> s.playingLevel;
        else if (word == "coins") s.coinsKnown = static_cast<bool>(in >> s.coins);
        else if (word == "event") {
            std::string id;
            in >> id;
            s.events.insert(id);
        }
    }
    return s;
}

void WriteState(const fs::path& file, const Seen& s) {
    std::ofstream out(file, std::ios::trunc);
    out << "levels " << s.currentLevel << ' ' << s.playingLevel << '\n';
    if (s.coinsKnown) out << "coins " << s.coins << '\n';
    for (const auto& e : s.events) out << "event " << e << '\n';
}

// A stored whole number; `fallback` when the key is absent.
bool StoredNumber(const engine::PreferenceStore& store, const char* key, long long fallback, long long& out) {
    if (!store.Has(key)) {
        out = fallback;
        return true;
    }
    const std::string text = store.GetString(key);
    try {
        std::size_t end = 0;
        out = std::stoll(text, &end);
        return end == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Colour number -> layers, over the real colours of level-data bottles.
std::map<int, int> CountColors(const std::vector<std::vector<int>>& bottles, std::string& error) {
    std::map<int, int> counts;
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        std::string why;
        const auto b = BottleFromLevelEntries(bottles[i], &why);
        if (!b) {
            error = "bottle " + std::to_string(i) + " is malformed: " + why;
            return {};
        }
        for (int c : b->real)
            if (c != kEmptyColor) ++counts[c];
    }
    return counts;
}

std::string CheckSlot(const engine::PreferenceStore& store, const char* key, long long counter,
                      const LevelsDeserialization& set) {
    if (!store.Has(key)) return {};
    GameStateData slot;
    try {
        nlohmann::ordered_json::parse(store.GetString(key)).get_to(slot);
    } catch (const std::exception& e) {
        return std::string(key) + " does not read: " + e.what();
    }
    if (slot.CurrentLevel == 0 || !slot.BottleColors) return {};
    if (slot.CurrentLevel != counter)
        return std::string(key) + " holds a board of level " + std::to_string(slot.CurrentLevel) +
               " while its counter says " + std::to_string(counter);
    LevelModel level;
    if (set.ReadLevel(slot.CurrentLevel, level) != LevelReadStatus::Ok)
        return "level " + std::to_string(slot.CurrentLevel) + " does not read from the level set";
    std::vector<std::vector<int>> levelBottles;
    for (const auto& b : level.Bottles) levelBottles.push_back(b.Colors);
    const auto& saved = *slot.BottleColors;
    if (slot.ExtraBottlesUsed > 2 || saved.size() != levelBottles.size() + slot.ExtraBottlesUsed)
        return std::string(key) + " has " + std::to_string(saved.size()) + " bottles; level " +
               std::to_string(slot.CurrentLevel) + " has " + std::to_string(levelBottles.size()) + " and " +
               std::to_string(slot.ExtraBottlesUsed) + " extra";
    std::string error;
    const auto want = CountColors(levelBottles, error);
    const auto have = CountColors(saved, error);
    if (!error.empty()) return std::string(key) + ": " + error;
    if (have != want) return std::string(key) + " holds other colours than level " + std::to_string(slot.CurrentLevel);
    return {};
}

// Coin awards minus spends recorded in the analytics files and not seen before.
long long NewCoinEvents(const fs::path& data, Seen& seen) {
    long long sum = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data, ec)) {
        if (entry.path().filename().string().rfind("analytics", 0) != 0) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || !j.is_object() || !j.contains("name") || !j.contains("params")) continue;
            const std::string name = j.value("name", "");
            if (name != "resource_source" && name != "resource_sink") continue;
            const auto& p = j["params"];
            if (!p.is_object() || p.value("currency", "") != "coins") continue;
            const std::string id = std::to_string(std::hash<std::string>{}(line));
            if (!seen.events.insert(id).second) continue;
            const long long amount = p.value("currency_amount", 0LL);
            sum += name == "resource_source" ? amount : -amount;
        }
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: crash_check DATA_DIR STATE_FILE [ASSETS_DIR]\n");
        return 2;
    }
    const fs::path data = argv[1], stateFile = argv[2];
    const fs::path assets = argc > 3 ? fs::path(argv[3]) : fs::path(VIALMIX_BINARY_DIR) / "assets";
    const auto key = EncryptionSettings::Load(assets / std::string(EncryptionSettings::FILE_NAME));
    if (!key) {
        std::fprintf(stderr, "crash_check: no level-set key in %s\n", assets.c_str());
        return 2;
    }
    const LevelsDeserialization set = LevelSetCipher::Open(assets / "levels.txt", *key);

    Seen seen = ReadState(stateFile);
    std::error_code ec;
    if (!fs::exists(data / engine::PreferenceStore::kFileName, ec)) {
        // Killed before its first save: nothing to check, and nothing made here
        // that the next start would not make itself.
        std::printf("crash_check: no store yet\n");
        return 0;
    }
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.Reopen(data);
    std::vector<std::string> faults;
    long long current = 0, playing = 0, coins = 0, owed = 0;
    if (!StoredNumber(store, "PlayerData_CurrentLevel", 0, current)) faults.push_back("PlayerData_CurrentLevel is not a number");
    if (!StoredNumber(store, "PlayerData_PlayingLevel", 0, playing)) faults.push_back("PlayerData_PlayingLevel is not a number");
    if (current < seen.currentLevel)
        faults.push_back("the highest level went back from " + std::to_string(seen.currentLevel) + " to " +
                         std::to_string(current));
    if (playing < seen.playingLevel)
        faults.push_back("the level being played went back from " + std::to_string(seen.playingLevel) + " to " +
                         std::to_string(playing));
    for (auto [slot, counter] : {std::pair{"PlayerData_CurrentLevelState", current},
                                 std::pair{"PlayerData_PlayingLevelState", playing}})
        if (auto fault = CheckSlot(store, slot, counter, set); !fault.empty()) faults.push_back(fault);

    const bool coinsStored = store.Has("PlayerData_Coins");
    if (!StoredNumber(store, "PlayerData_Coins", 0, coins) || !StoredNumber(store, "PlayerData_CoinsToAward", 0, owed))
        faults.push_back("the coins are not a number");
    const long long total = coins + owed;
    const long long recorded = NewCoinEvents(data, seen);
    // The store and the analytics file are not written in one step, so a kill
    // between them may leave a recorded change not yet in the store.
    if (seen.coinsKnown && coinsStored && total - seen.coins != recorded && total != seen.coins)
        faults.push_back("coins plus coins owed went from " + std::to_string(seen.coins) + " to " + std::to_string(total) +
                         " with " + std::to_string(recorded) + " recorded");
    if (coinsStored) {
        seen.coins = total;
        seen.coinsKnown = true;
    }
    seen.currentLevel = std::max(seen.currentLevel, current);
    seen.playingLevel = std::max(seen.playingLevel, playing);
    WriteState(stateFile, seen);

    std::printf("crash_check: level %lld (playing %lld), coins %lld + %lld owed%s\n", current, playing, coins, owed,
                faults.empty() ? "" : " - FAILED");
    for (const auto& f : faults) std::fprintf(stderr, "crash_check: %s\n", f.c_str());
    return faults.empty() ? 0 : 1;
}
