#include "app/LaunchOptions.h"

#include <charconv>

namespace app {

const char* LaunchOptions::Usage() {
    return "usage: vialmix [--headless] [--data-dir DIR] [--assets DIR] [--frames N] [--screenshot FILE] [--autoplay]";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "missing value for " + arg;
                return false;
            }
            out = args[++i];
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(options.assetsDir)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return std::nullopt;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) return std::nullopt;
            int n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec != std::errc() || end != text.data() + text.size() || n < 0) {
                error = "--frames takes a whole number of frames, got \"" + text + "\"";
                return std::nullopt;
            }
            options.frames = n;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
