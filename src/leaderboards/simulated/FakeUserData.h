#pragma once
// One entry of the simulated leaderboard: the player, a generated opponent or
// one of the placeholders at the bottom. `rank` is the 0-based index after the
// last ranking (shown as rank + 1). `avatarId` belongs to the stored form but
// the simulated board never assigns it; a copy does not carry it.
//
// Stored form, members in this order: {"rank":..,"score":..,"name":..,
// "countryCode":..,"avatarId":null|"..","isNpc":..}; an empty avatarId is
// written as null (FakeUserDataListSerializer writes it). Members absent from
// a stored text keep their defaults.

#include <string>

#include <nlohmann/json.hpp>

namespace leaderboards {

class FakeUserData {
public:
    FakeUserData() = default;
    FakeUserData(int rank, int score, std::string name, std::string countryCode, bool isNpc)
        : rank(rank), score(score), name(std::move(name)), countryCode(std::move(countryCode)), isNpc(isNpc) {}
    // Everything but avatarId.
    FakeUserData(const FakeUserData& other)
        : rank(other.rank), score(other.score), name(other.name), countryCode(other.countryCode),
          isNpc(other.isNpc) {}
    FakeUserData& operator=(const FakeUserData&) = default;

    // 0 for the same object, 1 against none, else score then rank, ascending.
    int CompareTo(const FakeUserData* other) const;

    int rank = 0;
    int score = 0;
    std::string name;
    std::string countryCode;
    std::string avatarId;
    bool isNpc = false;
};

void from_json(const nlohmann::ordered_json& j, FakeUserData& d);

}  // namespace leaderboards
