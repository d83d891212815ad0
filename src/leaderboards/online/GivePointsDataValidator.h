#pragma once
// Body of a give-points call: {"key", "country", "score": number}; valid for a
// valid player and country and points of at least 0.

#include "leaderboards/online/AbstractDataValidator.h"

namespace leaderboards {

class GivePointsDataValidator : public AbstractDataValidator {
public:
    GivePointsDataValidator(std::optional<std::string> player, std::optional<std::string> country, int points,
                            KeyType key)
        : player_(std::move(player)), country_(std::move(country)), points_(points), key_(key) {
        Check();
    }
    bool ValidateData() const override { return IsValidPlayer(player_) && IsValidCountry(country_) && points_ >= 0; }
    engine::Json::Value GetData() const override {
        engine::Json::Value body = KeyAndCountry(key_, country_);
        body[LeaderboardKeyConstants::Score] = points_;
        return body;
    }

private:
    std::optional<std::string> player_, country_;
    int points_;
    KeyType key_;
};

}  // namespace leaderboards
