// The folders of src/ are layers: a lower one never includes a higher one, so
// each can be built and tested without those above it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// Area folders whose includes a file of `area` names.
std::set<std::string> IncludedAreas(const std::string& area, std::vector<std::string>& where) {
    static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
    std::set<std::string> areas;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VIALMIX_SOURCE_DIR) / "src" / area)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include) && areas.insert(m[1]).second)
                where.push_back(m[1].str() + " in " + entry.path().lexically_relative(VIALMIX_SOURCE_DIR).string());
    }
    return areas;
}

TEST(LayeringTest, NoAreaIncludesOneAboveIt) {
    struct Case {
        const char* area;
        std::set<std::string> mayInclude;
    };
    // The resource wallets (economy) and the localisation stand-in (services)
    // are read by gameplay and the screens, as the game's design asks; both
    // depend on nothing above framework.
    const std::vector<Case> cases = {
        {"engine", {"engine"}},
        {"platform", {"engine", "platform"}},
        {"framework", {"engine", "platform", "framework"}},
        {"gameplay", {"engine", "platform", "framework", "gameplay", "economy"}},
        {"ui", {"engine", "platform", "framework", "gameplay", "ui", "services"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        std::vector<std::string> where;
        for (const std::string& included : IncludedAreas(c.area, where)) {
            const auto first = std::find_if(where.begin(), where.end(),
                                            [&](const std::string& w) { return w.rfind(included + " in ", 0) == 0; });
            EXPECT_TRUE(c.mayInclude.count(included)) << *first;
        }
    }
}

}  // namespace
}  // namespace app
