#pragma once
// One board entry as the leaderboard service answers it:
//   {"rank": <int>, "user": "<id>", "score": "<text>", "data": {...} | "<json text>"}
// `data` is the player's record ("username", "avatarId", "country") kept as it
// arrived; DataAsDictionary reads it once into a map of texts.
//
// FromJson checks the shape before anything is used: an object whose "rank"
// is a 32-bit integer, "user" and "score" strings, and "data" (when present)
// an object, a string or null. Anything else is refused.

#include <map>
#include <optional>
#include <string>

#include "engine/io/Json.h"

namespace leaderboards {

class LeaderboardUserEntry {
public:
    using Dictionary = std::map<std::string, std::string>;
    static constexpr const char* TO_DICTIONARY_ERROR =
        "Error converting user data to dictionary -> data: {0} \n errorMessage: {1} \n stackTrace: {2}";

    LeaderboardUserEntry() = default;
    LeaderboardUserEntry(int rank, std::string user, std::string score, engine::Json::Value data)
        : rank(rank), user(std::move(user)), score(std::move(score)), data(std::move(data)) {}

    // The entry, or none with `error` set to what was wrong.
    static std::optional<LeaderboardUserEntry> FromJson(const engine::Json::Value& json, std::string& error);

    // Made from `data` on the first read; a record that cannot be read gives
    // an empty map and one error line, and later reads give the same map.
    const Dictionary& DataAsDictionary();
    // Keeps `map` and writes it into `data` as JSON text.
    void SetDataAsDictionary(Dictionary map);

    int rank = 0;
    std::string user;
    std::string score;
    engine::Json::Value data;  // an object, a string or null

private:
    std::optional<Dictionary> dataAsDictionary_;
};

}  // namespace leaderboards
