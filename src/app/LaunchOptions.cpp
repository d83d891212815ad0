/*
 * Reads the command-line words left to right into a LaunchOptions, then checks which options may
 * stand together. The pass ends at the first word it cannot accept, with the reason in `error` and
 * nullopt returned, so a caller never gets half-filled options. The combination checks wait until
 * the pass is over, so the order of the words does not change their outcome. An option given twice
 * keeps the later value.
 */
#include "app/LaunchOptions.h"

#include <charconv>

namespace app {

// The adjacent literals join into one static string, so the pointer stays valid for the whole run.
// The names and defaults in it are typed by hand and must be kept in step with Parse and the
// header.
const char* LaunchOptions::Usage() {
    return "usage: vialmix [options]\n"
           "  --headless         no window: the solver plays through taps, then the game quits\n"
           "  --levels N         with --headless: quit once N levels are won (default 1)\n"
           "  --autoplay         in the window (or with --frames), the solver plays through taps\n"
           "  --frames N         run N frames, then quit\n"
           "  --screenshot FILE  write a PNG of the window after --frames frames (default 1), then quit\n"
           "  --data-dir DIR     the player's data folder (default $XDG_DATA_HOME/vialmix)\n"
           "  --assets DIR       the game's assets folder (default: the build tree's assets)\n"
           "  --notification DATA  start as if opened from a reminder with this intent data (\"3_daily;coins\")\n"
           "  --insets TOP,BOTTOM  simulated notch and home-bar strips, in drawable pixels\n"
           "  --banner           ad banners fill (two units, rotating) and show above the bottom strip\n"
           "  --developer        the developer tools: five quick taps on the menu's title show their button\n"
           "  --events FILE      with --developer: open the events screen at start with the events of FILE\n"
           "  --help             print this text";
}

namespace {

// A whole number of at least `least`; nullopt otherwise.
std::optional<int> WholeNumber(const std::string& text, int least) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character that does not fit the number, so `end` must be the
    // end of the text: "12px" would otherwise read as 12. Empty text and numbers too large for an
    // int come back in `ec`.
    if (ec != std::errc() || end != text.data() + text.size() || n < least) return std::nullopt;
    return n;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    bool levelsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the word after the current option. It captures `i` by reference and moves it on,
        // so the loop does not then read the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "missing value for " + arg;
                return false;
            }
            // Only two leading dashes count as an option: "--frames -5" gets past here and is
            // turned away by WholeNumber's lower limit.
            if (args[i + 1].rfind("--", 0) == 0) {
                error = "missing value for " + arg + " (got the option " + args[i + 1] + ")";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(options.assetsDir)) return std::nullopt;
        } else if (arg == "--notification") {
            std::string data;
            if (!value(data)) return std::nullopt;
            options.notification = std::move(data);
        } else if (arg == "--banner") {
            options.banner = true;
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--events") {
            if (!value(options.eventsFile)) return std::nullopt;
        } else if (arg == "--insets") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // "80,40" gives 80 and 40. The split is at the first comma, so "1,2,3" leaves "2,3"
            // for the bottom, which WholeNumber refuses, as it does the empty half of "80,".
            const auto comma = text.find(',');
            const auto top = comma == std::string::npos ? std::nullopt : WholeNumber(text.substr(0, comma), 0);
            const auto bottom = comma == std::string::npos ? std::nullopt : WholeNumber(text.substr(comma + 1), 0);
            if (!top || !bottom) {
                error = "--insets takes two whole numbers of pixels, TOP,BOTTOM, got \"" + text + "\"";
                return std::nullopt;
            }
            options.insetTop = *top;
            options.insetBottom = *bottom;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return std::nullopt;
        } else if (arg == "--frames" || arg == "--levels") {
            std::string text;
            if (!value(text)) return std::nullopt;
            const bool frames = arg == "--frames";
            // Zero frames is accepted but -1 is not, which keeps -1 free to mean that --frames was
            // not given.
            const auto n = WholeNumber(text, frames ? 0 : 1);
            if (!n) {
                error = arg + (frames ? " takes a whole number of frames" : " takes a whole number of levels, at least 1") +
                        ", got \"" + text + "\"";
                return std::nullopt;
            }
            (frames ? options.frames : options.levels) = *n;
            // The default is also 1, so the value alone cannot tell whether --levels was on the
            // command line.
            levelsGiven |= !frames;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Help skips the combination checks, yet a malformed option before or after it has already
    // failed above.
    if (options.help) return options;
    if (options.headless && !options.screenshot.empty()) {
        error = "--screenshot needs the window; it cannot be used with --headless";
        return std::nullopt;
    }
    if (!options.eventsFile.empty() && !options.developer) {
        error = "--events is a developer tool; add --developer";
        return std::nullopt;
    }
    if (levelsGiven && !options.headless) {
        error = "--levels counts the levels of the headless autoplay run; add --headless";
        return std::nullopt;
    }
    if (levelsGiven && options.frames >= 0) {
        error = "--levels and --frames both say when the run ends; give one of them";
        return std::nullopt;
    }
    return options;
}

}  // namespace app
