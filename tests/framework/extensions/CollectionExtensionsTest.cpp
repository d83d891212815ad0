#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/extensions/AngleExtensions.h"
#include "framework/extensions/ArrayExtensions.h"
#include "framework/extensions/EnumerableExtensions.h"
#include "framework/extensions/GenericExtensions.h"
#include "framework/extensions/ListExtensions.h"

namespace framework {
namespace {

class CollectionExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(1234);
        previous_ = engine::SetLogSink([this](engine::LogSeverity s, std::string_view m) {
            if (s == engine::LogSeverity::Warning) warnings_.emplace_back(m);
        });
    }
    void TearDown() override { engine::SetLogSink(previous_); }
    std::vector<std::string> warnings_;
    engine::LogSink previous_;
};

TEST_F(CollectionExtensionsTest, DistinctPicksAlwaysEnd) {
    struct Case {
        std::vector<int> list;
        int objects;
        size_t expected;
        bool warns;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 3, 3, false},
        {{1, 2, 3}, 3, 3, false},
        {{7, 7, 7, 7}, 2, 1, true},  // would draw 7 for ever
        {{1, 1, 2}, 5, 2, true},
        {{}, 1, 0, true},
        {{1, 2}, 0, 0, false},
    };
    for (const Case& c : cases) {
        warnings_.clear();
        const std::vector<int> picked = ListExtensions::Random(c.list, c.objects);
        EXPECT_EQ(picked.size(), c.expected);
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size()) << "picks are distinct";
        for (int p : picked) EXPECT_TRUE(ArrayExtensions::Contains(c.list, p));
        EXPECT_EQ(!warnings_.empty(), c.warns);
    }
    EXPECT_EQ(ArrayExtensions::Random(std::vector<int>{4, 4, 5}, 2).size(), 2u);
}

TEST_F(CollectionExtensionsTest, SinglePicksAndShuffle) {
    const std::vector<int> v{1, 2, 3, 4};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(*ListExtensions::Random(v));
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(ListExtensions::Random(v, [](int x) { return x == 3; }), 3);
    EXPECT_FALSE(ArrayExtensions::Random(std::vector<int>{}).has_value());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0], ListExtensions::kEmptyPickWarning);

    std::vector<int> shuffled = EnumerableExtensions::Shuffle(v);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, v);
}

TEST_F(CollectionExtensionsTest, SmallOperations) {
    EXPECT_EQ(ArrayExtensions::RemoveAt(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
    EXPECT_THROW(ArrayExtensions::RemoveAt(std::vector<int>{1}, 1), std::out_of_range);
    EXPECT_TRUE(GenericExtensions::IsBetween(5, 1, 5, false));
    EXPECT_FALSE(GenericExtensions::IsBetween(5, 1, 5, true));
    EXPECT_FALSE(GenericExtensions::IsBetween(0, 1, 5, false));
    EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(270.f), -90.f);
    EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(-270.f), -270.f);
    EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(180.f), 180.f);
    EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(540.f), 180.f);
}

}  // namespace
}  // namespace framework
