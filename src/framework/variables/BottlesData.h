#pragma once
// The bottle-skin unlock table as stored and remotely configured:
// {"t":[{"a":"<address>","l":<unlock level>,"c":<price in coins, 0 for progress only>}]}.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace framework {

struct BottlesUnlock {
    std::string a;  // the skin's address, also its key in the skin tables
    int l = 0;      // unlock level
    int c = 0;      // price in coins

    friend bool operator==(const BottlesUnlock&, const BottlesUnlock&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BottlesUnlock, a, l, c)

struct BottlesData {
    std::vector<BottlesUnlock> t;

    friend bool operator==(const BottlesData&, const BottlesData&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BottlesData, t)

}  // namespace framework
