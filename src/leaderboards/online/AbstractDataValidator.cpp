/*
 * Checks the player and country of a board call and builds the two body members that several calls
 * share, measuring lengths in decoded code points and not in bytes.
 */
#include "leaderboards/online/AbstractDataValidator.h"

#include "engine/io/TextClasses.h"

namespace leaderboards {

bool AbstractDataValidator::IsValidPlayer(const std::optional<std::string>& player) {
    if (!player || player->empty()) return false;
    const auto points = engine::TextClasses::DecodeUtf8(*player);
    // Text that does not decode as UTF-8 is refused here; 64 letters of two bytes each make 128
    // bytes and still fit.
    if (!points || points->size() > MAX_PLAYER_LENGTH) return false;
    for (char32_t c : *points)
        if (!engine::TextClasses::IsLetter(c) && !engine::TextClasses::IsDigit(c)) return false;
    return true;
}

bool AbstractDataValidator::IsValidCountry(const std::optional<std::string>& country) {
    if (!country) return false;
    const auto points = engine::TextClasses::DecodeUtf8(*country);
    return points && (points->empty() || points->size() == 2);
}

engine::Json::Value AbstractDataValidator::KeyAndCountry(KeyType key, const std::optional<std::string>& country) {
    engine::Json::Value body = engine::Json::Value::object();
    body[LeaderboardKeyConstants::Key] = std::string(LeaderboardKey::Name(key));
    // An absent country is written as empty text, so a body can be built even from input that
    // IsValidCountry refuses.
    body[LeaderboardKeyConstants::Country] = country.value_or("");
    return body;
}

}  // namespace leaderboards
