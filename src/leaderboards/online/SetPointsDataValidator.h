#pragma once
// Body of a set-points call: {"key", "country", "score": text}; valid for a
// valid player and country and points of ASCII decimal digits only (leading
// zeros allowed, no sign, no point).

#include <algorithm>

#include "leaderboards/online/AbstractDataValidator.h"

namespace leaderboards {

class SetPointsDataValidator : public AbstractDataValidator {
public:
    SetPointsDataValidator(std::optional<std::string> player, std::optional<std::string> country,
                           std::optional<std::string> points, KeyType key)
        : player_(std::move(player)), country_(std::move(country)), points_(std::move(points)), key_(key) {
        Check();
    }
    bool ValidateData() const override {
        const bool digits = points_ && !points_->empty() &&
                            std::all_of(points_->begin(), points_->end(), [](char c) { return c >= '0' && c <= '9'; });
        return IsValidPlayer(player_) && IsValidCountry(country_) && digits;
    }
    engine::Json::Value GetData() const override {
        engine::Json::Value body = KeyAndCountry(key_, country_);
        body[LeaderboardKeyConstants::Score] = points_.value_or("");
        return body;
    }

private:
    std::optional<std::string> player_, country_, points_;
    KeyType key_;
};

}  // namespace leaderboards
