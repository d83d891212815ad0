/*
 * Holds the inputs of a rank-range read, judges them once at construction and builds the body from
 * them on demand.
 */
#pragma once
// Body of a rank-range read: {"key", "min", "max", "country"}; valid for a
// valid country and max >= min.

#include "leaderboards/online/AbstractDataValidator.h"

namespace leaderboards {

class GetPlayersByRankDataValidator : public AbstractDataValidator {
public:
    GetPlayersByRankDataValidator(int min, int max, KeyType key, std::optional<std::string> country)
        : min_(min), max_(max), key_(key), country_(std::move(country)) {
        // While this constructor runs, the virtual ValidateData behind Check resolves to this
        // class's version; an override in a further subclass would not be reached from here.
        Check();
    }
    bool ValidateData() const override { return IsValidCountry(country_) && max_ >= min_; }
    engine::Json::Value GetData() const override {
        // Filled member by member because KeyAndCountry would put the country ahead of min and
        // max. Both limits go out as numbers.
        engine::Json::Value body = engine::Json::Value::object();
        body[LeaderboardKeyConstants::Key] = std::string(LeaderboardKey::Name(key_));
        body[LeaderboardKeyConstants::Min] = min_;
        body[LeaderboardKeyConstants::Max] = max_;
        body[LeaderboardKeyConstants::Country] = country_.value_or("");
        return body;
    }

private:
    int min_, max_;
    KeyType key_;
    std::optional<std::string> country_;
};

}  // namespace leaderboards
