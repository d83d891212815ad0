/*
 * Turns one answered board entry into a checked object and converts the player's record between
 * JSON and a map of texts. FromJson checks the shape and keeps the record as it arrived, so a bad
 * member inside it shows up only when DataAsDictionary first reads it. That read fills a cached
 * map which later reads return. SetDataAsDictionary replaces the record and the cached map
 * together, which keeps the two in step.
 */
#include "leaderboards/online/LeaderboardUserEntry.h"

#include <limits>

#include "framework/runtime/Log.h"

namespace leaderboards {

namespace {

// A record member as text: strings as they are, numbers and truth values in
// their JSON form, null as empty; nested values cannot be one text.
bool ToDictionary(const engine::Json::Value& object, LeaderboardUserEntry::Dictionary& out, std::string& error) {
    if (!object.is_object()) {
        error = "the data is not a JSON object";
        return false;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto& value = it.value();
        if (value.is_string()) {
            out[it.key()] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // The number 12 becomes "12" and true becomes "true".
            out[it.key()] = engine::Json::Dump(value);
        } else if (value.is_null()) {
            out[it.key()] = "";
        } else {
            // Members read before this one are already in `out`, so a caller must discard the map
            // when this returns false.
            error = "the member \"" + it.key() + "\" is not a text";
            return false;
        }
    }
    return true;
}

// Replaces the first occurrence only; a text without `what` comes back unchanged.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::optional<LeaderboardUserEntry> LeaderboardUserEntry::FromJson(const engine::Json::Value& json,
                                                                   std::string& error) {
    if (!json.is_object()) {
        error = "an entry is not a JSON object";
        return std::nullopt;
    }
    const auto rank = json.find("rank");
    // The end test must come first, because the later tests dereference the iterator.
    if (rank == json.end() || !rank->is_number_integer() || *rank < std::numeric_limits<std::int32_t>::min() ||
        *rank > std::numeric_limits<std::int32_t>::max()) {
        error = "an entry's \"rank\" is not a 32-bit integer";
        return std::nullopt;
    }
    const auto user = json.find("user");
    const auto score = json.find("score");
    if (user == json.end() || !user->is_string() || score == json.end() || !score->is_string()) {
        error = "an entry's \"user\" or \"score\" is not a string";
        return std::nullopt;
    }
    // Stays null when the entry has no "data", which later reads as an empty map without an error.
    engine::Json::Value data;
    if (const auto d = json.find("data"); d != json.end()) {
        if (!d->is_object() && !d->is_string() && !d->is_null()) {
            error = "an entry's \"data\" is neither an object nor a string";
            return std::nullopt;
        }
        data = *d;
    }
    return LeaderboardUserEntry(rank->get<int>(), user->get<std::string>(), score->get<std::string>(), std::move(data));
}

const LeaderboardUserEntry::Dictionary& LeaderboardUserEntry::DataAsDictionary() {
    if (dataAsDictionary_) return *dataAsDictionary_;
    // The empty map is stored before reading, so a failed read counts as done and neither parses
    // nor logs again. From here on, assigning `data` directly no longer changes what this method
    // returns.
    dataAsDictionary_.emplace();
    std::string error;
    // Filled apart from the cache so that a half-read record is dropped whole: {"country": "DE",
    // "username": [1]} gives an empty map, not one holding just the country.
    Dictionary read;
    bool ok = true;
    if (data.is_object()) {
        ok = ToDictionary(data, read, error);
    } else if (data.is_string() && !data.get<std::string>().empty()) {
        const auto parsed = engine::Json::Parse(data.get<std::string>());
        // On a parse failure the comma expression copies the parser's message and yields false.
        ok = parsed.ok ? ToDictionary(parsed.value, read, error) : (error = parsed.error, false);
    }
    if (ok) {
        *dataAsDictionary_ = std::move(read);
    } else {
        const std::string shown = data.is_string() ? data.get<std::string>() : engine::Json::Dump(data);
        // C++ has no stack trace to give.
        framework::Log::Error(Replace(Replace(Replace(TO_DICTIONARY_ERROR, "{0}", shown), "{1}", error), "{2}", ""));
    }
    return *dataAsDictionary_;
}

void LeaderboardUserEntry::SetDataAsDictionary(Dictionary map) {
    engine::Json::Value object = engine::Json::Value::object();
    for (const auto& [key, value] : map) object[key] = value;
    // Dump never fails: text that is not UTF-8 is replaced, not refused.
    data = engine::Json::Dump(object);
    // Moved last, because the loop above still reads the map.
    dataAsDictionary_ = std::move(map);
}

}  // namespace leaderboards
