/*
 * Feeds argument lists to app::LaunchOptions::Parse and checks both outcomes: an options object
 * for a usable line, or an empty result plus an error text for a malformed one. A table first
 * settles acceptance and wording for many lines, without looking at the parsed values. Separate
 * calls afterwards read the fields of a few accepted lines, so a value stored in the wrong field
 * is caught there and not by the table.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchOptions, ParsesEachOptionAndRejectsMalformedOnes) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        // A fragment that must occur somewhere in the error, so the rest of the wording can change
        // freely. It is compared only when ok is false; accepted rows leave it empty.
        std::string errorPart;
    };
    // Limits differ by option: zero frames is accepted, while zero levels is refused with "at
    // least 1". The clash of --headless and --screenshot is listed in both orders, so the check
    // must not depend on which comes first.
    const std::vector<Case> cases = {
        {{}, true, ""},
        {{"--headless", "--data-dir", "/tmp/x", "--frames", "5"}, true, ""},
        {{"--screenshot", "shot.png", "--frames", "0"}, true, ""},
        {{"--headless", "--levels", "200"}, true, ""},
        {{"--headless", "--frames", "100", "--autoplay"}, true, ""},
        {{"--help"}, true, ""},
        // --help wins over whatever else is wrong with the line, except an unknown option.
        {{"--headless", "--screenshot", "x.png", "--help"}, true, ""},
        {{"--notification", "3_daily;coins", "--headless"}, true, ""},
        {{"--notification"}, false, "missing value for --notification"},
        {{"--data-dir"}, false, "missing value for --data-dir"},
        {{"--data-dir", ""}, false, "missing value"},
        // A value that looks like an option is a forgotten value, never a folder or file name.
        {{"--data-dir", "--headless"}, false, "missing value for --data-dir (got the option --headless)"},
        {{"--assets", "--frames", "3"}, false, "missing value for --assets"},
        {{"--screenshot", "--help"}, false, "missing value for --screenshot"},
        {{"--frames", "--headless"}, false, "missing value for --frames"},
        {{"--frames", "ten"}, false, "whole number"},
        {{"--frames", "-3"}, false, "whole number"},
        {{"--frames", "5x"}, false, "whole number"},
        {{"--headless", "--levels", "0"}, false, "at least 1"},
        {{"--insets", "90,60", "--banner"}, true, ""},
        {{"--insets", "90"}, false, "TOP,BOTTOM"},
        {{"--insets", "90,-1"}, false, "TOP,BOTTOM"},
        {{"--insets", "a,60"}, false, "TOP,BOTTOM"},
        {{"--fullscreen"}, false, "unknown option --fullscreen"},
        {{"--developer", "--events", "events.json"}, true, ""},
        {{"--events", "events.json"}, false, "add --developer"},
        {{"--developer", "--events"}, false, "missing value for --events"},
        {{"-h"}, false, "unknown option -h"},
        // Combinations where one option would be ignored.
        {{"--headless", "--screenshot", "shot.png"}, false, "cannot be used with --headless"},
        {{"--screenshot", "shot.png", "--headless", "--frames", "3"}, false, "cannot be used with --headless"},
        {{"--levels", "5"}, false, "add --headless"},
        {{"--autoplay", "--levels", "5"}, false, "add --headless"},
        {{"--headless", "--levels", "5", "--frames", "100"}, false, "give one of them"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so text left by an earlier failure cannot satisfy this row's check.
        std::string error;
        auto options = app::LaunchOptions::Parse(c.args, error);
        EXPECT_EQ(options.has_value(), c.ok) << testing::PrintToString(c.args) << ": " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << testing::PrintToString(c.args) << ": " << error;
        }
    }
    std::string error;
    auto options = app::LaunchOptions::Parse({"--headless", "--data-dir", "/tmp/x", "--frames", "5"}, error);
    // ASSERT rather than EXPECT: it ends the test here, since the lines below dereference the
    // result and it must not be empty.
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_FALSE(options->help);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->frames, 5);
    // No --levels was given, so this pins the default of 1.
    EXPECT_EQ(options->levels, 1);
    // Absence is distinct from a value: the field tests false until the option is given, then
    // compares equal to its text.
    EXPECT_FALSE(options->notification) << "a normal start";
    options = app::LaunchOptions::Parse({"--notification", "3_daily;coins"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->notification, "3_daily;coins");
    options = app::LaunchOptions::Parse({"--headless", "--levels", "200"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->levels, 200);
    options = app::LaunchOptions::Parse({"--insets", "90,60", "--banner"}, error);
    ASSERT_TRUE(options);
    // "90,60" splits at the comma in the order TOP,BOTTOM: 90 goes to the top, 60 to the bottom.
    EXPECT_EQ(options->insetTop, 90);
    EXPECT_EQ(options->insetBottom, 60);
    EXPECT_TRUE(options->banner);
    EXPECT_FALSE(options->developer);
    options = app::LaunchOptions::Parse({"--developer", "--events", "/tmp/events.json"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->eventsFile, "/tmp/events.json");
    // --developer stands alone, whereas --events is refused without it.
    options = app::LaunchOptions::Parse({"--developer"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->developer);
    options = app::LaunchOptions::Parse({"--help"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->help);
}

}  // namespace
