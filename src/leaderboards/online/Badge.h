#pragma once
// A leaderboard achievement of the profile: won for reaching `Rank` on the
// board of period `KeyType`, with the score and date of every time it was
// won. Nothing in the game gives badges yet; the configuration forgets the
// won ones on ResetBadgesOwned.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "leaderboards/online/LeaderboardKey.h"

namespace leaderboards {

class Badge : public engine::Asset {
    VIALMIX_TYPE(Badge, engine::Asset)
public:
    struct BadgeInfo {
        int Score = 0;
        std::string Date;
    };

    Badge() = default;
    explicit Badge(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "_icon" (a sprite name), "_name", "_details", "_rank", "_keyType".
    void Fields(engine::FieldVisitor& v) override {
        v.Field("_icon", icon_);
        v.Field("_name", name_);
        v.Field("_details", details_);
        v.Field("_rank", rank_);
        v.Field("_keyType", keyType_);
    }

    const std::string& Icon() const { return icon_; }
    const std::string& Name() const { return name_; }
    const std::string& Details() const { return details_; }
    int Rank() const { return rank_; }
    LeaderboardKey::KeyType KeyType() const { return keyType_; }
    const std::vector<BadgeInfo>& BadgesWon() const { return badgesWon_; }

    void GiveBadge(BadgeInfo info) { badgesWon_.push_back(std::move(info)); }
    void ResetBadgesOwned() { badgesWon_ = {}; }

    // Tests and tools set a badge up in code.
    void Set(int rank, LeaderboardKey::KeyType key) {
        rank_ = rank;
        keyType_ = key;
    }

private:
    std::vector<BadgeInfo> badgesWon_;
    std::string icon_;
    std::string name_;
    std::string details_;
    int rank_ = 0;
    LeaderboardKey::KeyType keyType_ = LeaderboardKey::KeyType::Day;
};

}  // namespace leaderboards
