/*
 * Turns a request kind into a URL through one table, which also supplies the names for the
 * not-found message. A player URL takes two steps: GetEndpoint joins prefix and path with "{0}"
 * still in place, then WithPlayerId puts in the encoded id.
 */
#include "services/backend/Endpoints.h"

#include <array>
#include <utility>

#include "framework/runtime/Log.h"

namespace services {

namespace {
struct Entry {
    RequestType type;
    const char* name;
    const char* path;
};
// A new kind needs a row here and a larger array size; without a row, Lookup treats it as unknown.
constexpr std::array<Entry, 10> kTable{{
    {RequestType::GivePointsToPlayer, "GivePointsToPlayer", "leaderboard/{0}/givePoints"},
    {RequestType::SetPointsToPlayer, "SetPointsToPlayer", "leaderboard/{0}/setPoints"},
    {RequestType::CountPlayers, "CountPlayers", "leaderboard/countPlayers"},
    {RequestType::GetPlayersByRank, "GetPlayersByRank", "leaderboard/getBetween"},
    {RequestType::GetPlayerStats, "GetPlayerStats", "leaderboard/{0}"},
    {RequestType::Flush, "Flush", "core/flushall"},
    {RequestType::SavePlayerData, "SavePlayerData", "savePlayerData"},
    {RequestType::GetPlayerData, "GetPlayerData", "getPlayerData"},
    {RequestType::DeletePlayerData, "DeletePlayerData", "deletePlayerData"},
    {RequestType::GetSelectedPlayerData, "GetSelectedPlayerData", "getSelectedPlayerData"},
}};

const Entry* Lookup(RequestType type) {
    for (const Entry& e : kTable)
        if (e.type == type) return &e;
    return nullptr;
}

constexpr std::string_view kPlayerSlot = "{0}";
}  // namespace

std::string RequestTypeName(RequestType type) {
    if (const Entry* e = Lookup(type)) return e->name;
    return std::to_string(static_cast<std::int32_t>(type));
}

std::optional<std::string_view> Endpoints::PathOf(RequestType requestType) {
    if (const Entry* e = Lookup(requestType)) return std::string_view(e->path);
    return std::nullopt;
}

std::string Endpoints::GetEndpoint(std::string_view endpointPrefix, RequestType requestType) {
    const auto path = PathOf(requestType);
    if (!path) {
        framework::Log::Error(framework::detail::SimpleFormat(NOT_FOUND_MESSAGE, {RequestTypeName(requestType)}));
        return {};
    }
    std::string url(endpointPrefix);
    // "host/v1" and "host/v1/" both lead to "host/v1/savePlayerData"; an empty prefix gives
    // "/savePlayerData".
    if (url.empty() || url.back() != '/') url += '/';
    return url + std::string(*path);
}

std::string Endpoints::EncodePathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and index outside kHex.
        // Unsigned, it splits into 12 and 3 and becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::optional<std::string> Endpoints::WithPlayerId(std::string_view url, std::string_view playerId) {
    // Dots pass through the encoder unchanged, so "." and ".." would act as path steps in the URL.
    if (playerId.empty() || playerId == "." || playerId == "..") return std::nullopt;
    std::string out(url);
    const std::string segment = EncodePathSegment(playerId);
    // The search resumes after the inserted text. With the id "a b", "leaderboard/{0}/setPoints"
    // becomes "leaderboard/a%20b/setPoints".
    for (std::size_t at = out.find(kPlayerSlot); at != std::string::npos;
         at = out.find(kPlayerSlot, at + segment.size()))
        out.replace(at, kPlayerSlot.size(), segment);
    return out;
}

}  // namespace services
