// Flags and avatars by resource path: only two ASCII letters reach a flag's
// name and only [A-Za-z0-9_-]+ an avatar's, and flags are looked up once.

#include <gtest/gtest.h>

#include "engine/render/SpriteCatalog.h"
#include "leaderboards/simulated/LeaderboardSprites.h"

namespace leaderboards {
namespace {

class LeaderboardSpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LeaderboardSprites::ClearCache();
        for (const char* s : {"flag_DE", "avatar_3", "../x", "flag_../x"}) engine::SpriteCatalog::Main().Register(s, {});
    }
    void TearDown() override {
        for (const char* s : {"flag_DE", "avatar_3", "../x", "flag_../x"}) engine::SpriteCatalog::Main().Unregister(s);
        LeaderboardSprites::ClearCache();
    }
};

TEST_F(LeaderboardSpritesTest, OnlyPlainCodesAndIdsFindAPicture) {
    struct Case {
        const char* path;
        bool flag;
        const char* found;  // "" for none
    };
    const Case cases[] = {
        {"DE", true, "flag_DE"},  {"de", true, "flag_DE"}, {"QQ", true, ""},      {"../x", true, ""},
        {"", true, ""},           {"D", true, ""},         {"DEU", true, ""},     {"D/", true, ""},
        {"avatar_3", false, "avatar_3"}, {"../x", false, ""}, {"avatar 3", false, ""}, {"", false, ""},
        {"no_such_avatar", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = c.flag ? LeaderboardSprites::Flag(c.path) : LeaderboardSprites::Avatar(c.path);
        EXPECT_EQ(found.value_or(""), c.found);
    }
}

TEST_F(LeaderboardSpritesTest, EachFlagIsLookedUpOnce) {
    for (int pass = 0; pass < 3; ++pass)
        for (const char* code : {"DE", "QQ", "de"}) (void)LeaderboardSprites::Flag(code);
    // "DE" (either case) and "QQ" (missing, remembered as missing).
    EXPECT_EQ(LeaderboardSprites::FlagCatalogReads(), 2u);
}

}  // namespace
}  // namespace leaderboards
