#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchOptions, ParsesEachOptionAndRejectsMalformedOnes) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {{}, true, ""},
        {{"--headless", "--data-dir", "/tmp/x", "--frames", "5"}, true, ""},
        {{"--screenshot", "shot.png", "--frames", "0"}, true, ""},
        {{"--data-dir"}, false, "missing value for --data-dir"},
        {{"--data-dir", ""}, false, "missing value"},
        {{"--frames", "ten"}, false, "whole number"},
        {{"--frames", "-3"}, false, "whole number"},
        {{"--frames", "5x"}, false, "whole number"},
        {{"--fullscreen"}, false, "unknown option --fullscreen"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto options = app::LaunchOptions::Parse(c.args, error);
        EXPECT_EQ(options.has_value(), c.ok) << testing::PrintToString(c.args);
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
    std::string error;
    auto options = app::LaunchOptions::Parse({"--headless", "--data-dir", "/tmp/x", "--frames", "5"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->frames, 5);
}

}  // namespace
