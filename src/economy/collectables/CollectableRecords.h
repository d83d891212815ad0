#pragma once
// What the skin and background services keep per table row and per built-in
// preview. Sprites are named by their sprite names (empty: none).

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace economy {

struct BottlesUnlockInfo {
    int level = 0;
    int coins = 0;
};

struct BackgroundUnlockInfo {
    int level = 0;
    int coins = 0;
    engine::Color boardColor;  // read by nothing yet; kept for the board's tint
};

struct BottlesPreview {
    std::string address;
    std::string marginPreview;   // the bottle's outline
    std::string contentPreview;  // the bottle's inside
};

struct BackgroundPreview {
    std::string address;
    std::string preview;
};

// Address to unlock data in table order (lookups are linear: a table holds a
// handful of rows).
template <class Info>
using UnlockData = std::vector<std::pair<std::string, Info>>;

template <class Info>
const Info* FindUnlock(const UnlockData<Info>& data, const std::string& address) {
    for (const auto& [key, info] : data)
        if (key == address) return &info;
    return nullptr;
}

}  // namespace economy
