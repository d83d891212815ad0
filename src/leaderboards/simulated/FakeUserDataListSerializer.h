#pragma once
// The stored text of the simulated leaderboard (the form of FakeUserData.h),
// written straight into one string: a board of ten thousand entries is saved
// after every won level, and building a JSON document first costs several
// times the writing. Reading goes through the JSON reader. No list is written
// "null"; "null", a missing and an empty text read as no list; other text
// that is not such JSON throws.

#include <memory>
#include <string>

#include "framework/variables/CustomSerializer.h"
#include "leaderboards/simulated/FakeUserDataList.h"

namespace leaderboards {

class FakeUserDataListSerializer : public framework::CustomSerializer<std::shared_ptr<FakeUserDataList>> {
public:
    std::string Serialize(const std::shared_ptr<FakeUserDataList>& list) const override;
    std::shared_ptr<FakeUserDataList> Deserialize(const framework::StoredText& data) const override;
};

}  // namespace leaderboards
