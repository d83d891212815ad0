#pragma once
// Body of a one-player read: {"key", "country"}; valid for a valid player and
// country. The player goes into the URL, not the body.

#include "leaderboards/online/AbstractDataValidator.h"

namespace leaderboards {

class GetPlayerStatsDataValidator : public AbstractDataValidator {
public:
    GetPlayerStatsDataValidator(std::optional<std::string> player, std::optional<std::string> country, KeyType key)
        : player_(std::move(player)), country_(std::move(country)), key_(key) {
        Check();
    }
    bool ValidateData() const override { return IsValidPlayer(player_) && IsValidCountry(country_); }
    engine::Json::Value GetData() const override { return KeyAndCountry(key_, country_); }

private:
    std::optional<std::string> player_, country_;
    KeyType key_;
};

}  // namespace leaderboards
