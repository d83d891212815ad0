#pragma once
// Body of a player count: {"key", "country"} and "min" (as text) only when
// min is given and not empty; valid for a valid country.

#include "leaderboards/online/AbstractDataValidator.h"

namespace leaderboards {

class CountPlayersDataValidator : public AbstractDataValidator {
public:
    CountPlayersDataValidator(std::optional<std::string> country, KeyType key, std::optional<std::string> min)
        : country_(std::move(country)), key_(key), min_(std::move(min)) {
        Check();
    }
    bool ValidateData() const override { return IsValidCountry(country_); }
    engine::Json::Value GetData() const override {
        engine::Json::Value body = KeyAndCountry(key_, country_);
        if (min_ && !min_->empty()) body[LeaderboardKeyConstants::Min] = *min_;
        return body;
    }

private:
    std::optional<std::string> country_;
    KeyType key_;
    std::optional<std::string> min_;
};

}  // namespace leaderboards
