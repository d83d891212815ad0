#pragma once
// The background unlock table as stored and remotely configured:
// {"d":[{"id":"<id>","l":<unlock level>,"c":<price>,"col":"<HTML colour>"}]}.
// A background's key elsewhere is "Backgrounds/" followed by its id.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace framework {

struct BackgroundsData {
    struct Data {
        std::string id;
        int l = 0;        // unlock level
        int c = 0;        // price in coins
        std::string col;  // board colour as an HTML colour text

        friend bool operator==(const Data&, const Data&) = default;
    };
    std::vector<Data> d;

    friend bool operator==(const BackgroundsData&, const BackgroundsData&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BackgroundsData::Data, id, l, c, col)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BackgroundsData, d)

}  // namespace framework
