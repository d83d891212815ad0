/*
 * Loads the leaderboard settings from asset data and corrects them in place, so the plain getters
 * return the corrected fields without checking again. Validate works through the settings in a
 * fixed order, and its last check relies on the one before it. The remaining methods derive values
 * on demand from the loaded fields and the referenced assets, and each copes with a reference that
 * is not set.
 */
#include "leaderboards/online/ZamrockGameConfig_Leaderboard.h"

#include <algorithm>

#include "engine/core/EngineLog.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/Log.h"
#include "framework/storage/ZamrockUtility_Encryption.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/online/Badge.h"
#include "services/backend/EndpointsConfigVariable.h"

namespace leaderboards {

void ZamrockGameConfig_Leaderboard::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("_defaultKey", defaultKey);
    v.Field("_availableKeys", availableKeys);
    v.Field("_badgesAvailable", badgesAvailable);
    v.Field("_cachingAmount", cachingAmount);
    v.Field("_maxCachingSize", maxCachingSize);
    v.Field("_refreshDuration", refreshDuration);
    v.Field("useRegion", useRegion);
    v.Field("_defaultRegionType", defaultRegionType);
    v.Field("_unknownCountryCode", unknownCountryCode);
    v.Field("_tokenEncrypted", tokenEncrypted);
    v.Field("_countPlayersMinValue", countPlayersMinValue);
    v.Field("_endpointsConfigVariable", endpointsConfigVariable);
    v.Field("_encTool", encTool);
    v.Field("selectedRegionVariable", selectedRegionVariable);
    v.Field("selectedTimeVariable", selectedTimeVariable);
    v.Field("_refreshUIEvent", refreshUIEvent);
}

void ZamrockGameConfig_Leaderboard::Validate() {
    using framework::Log;
    const int allKeys = static_cast<int>(KeyType::AllKeys);
    if (defaultKey == KeyType::AllKeys) {
        Log::Error(DEFAULT_KEY_ERROR);
        defaultKey = KeyType::AllTime;
    }

    // erase returns the following element, so the iterator advances only when an entry stays;
    // periods 2, 5, 5, 4 become 2, 4.
    for (auto it = availableKeys.begin(); it != availableKeys.end();) {
        if (*it == allKeys) {
            Log::Error(ALL_KEYS_ERROR);
            it = availableKeys.erase(it);
        } else {
            ++it;
        }
    }

    // The first badge of each (rank, period) stays.
    for (std::size_t i = 0; i < badgesAvailable.size(); ++i) {
        Badge* kept = badgesAvailable[i];
        // Empty slots are left in the list, so code that walks the badges must expect null.
        if (!kept) continue;
        for (std::size_t j = i + 1; j < badgesAvailable.size();) {
            Badge* other = badgesAvailable[j];
            if (other && other->Rank() == kept->Rank() && other->KeyType() == kept->KeyType()) {
                Log::Error("Badges with identical rank and key (" + std::to_string(kept->Rank()) + " - " +
                           std::string(LeaderboardKey::Name(kept->KeyType())) + ") found. Removing one of them.");
                // Drops only the list's pointer; the badge object itself is not deleted. `j` stays
                // put, because the next badge has moved into this position.
                badgesAvailable.erase(badgesAvailable.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }

    // These checks only log; the code is kept as configured. "ZZ" gives the warning alone, "ABC"
    // the warning and the error.
    if (unknownCountryCode != STANDARD_UNKNOWN_COUNTRY) {
        engine::LogWarning(COUNTRY_CODE_WARNING);
        if (unknownCountryCode.size() != 2) Log::Error(COUNTRY_CODE_LENGTH_ERROR);
    }

    if (refreshDuration <= 0) {
        engine::LogError(REFRESH_DURATION_ERROR);
        refreshDuration = FALLBACK_REFRESH_DURATION;
    }
    // Must run before the size check below, which doubles the capped amount. With an amount of
    // 1000 and a size of 1500, the amount becomes 950 and the size 1900; in the other order the
    // size would become 2000.
    if (cachingAmount > MAX_CACHING_AMOUNT) {
        engine::LogError(CACHING_AMOUNT_ERROR);
        cachingAmount = MAX_CACHING_AMOUNT;
    }
    if (maxCachingSize < 2 * cachingAmount) {
        engine::LogWarning(MAX_CACHING_SIZE_WARNING);
        maxCachingSize = 2 * cachingAmount;
    }
}

std::vector<KeyType> ZamrockGameConfig_Leaderboard::AvailableKeys() const {
    // Builds a new list on each call, in stored order and with repeated periods kept.
    std::vector<KeyType> keys;
    for (int k : availableKeys) keys.push_back(static_cast<KeyType>(k));
    return keys;
}

std::string ZamrockGameConfig_Leaderboard::FunctionsEndpoint() const {
    return endpointsConfigVariable ? endpointsConfigVariable->LeaderboardURL() : std::string();
}

std::optional<std::string> ZamrockGameConfig_Leaderboard::AccessToken() const {
    if (!encTool || tokenEncrypted.empty()) return std::nullopt;
    return encTool->DecryptFromString(tokenEncrypted);
}

void ZamrockGameConfig_Leaderboard::ResetBadgesOwned() {
    // Reaches only badges still in the list, so a duplicate that Validate removed is not reset
    // here.
    for (Badge* badge : badgesAvailable)
        if (badge) badge->ResetBadgesOwned();
}

}  // namespace leaderboards
