#include "platform/JsonLinesFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

nlohmann::ordered_json Entry(int n) { return {{"n", n}}; }

}  // namespace

// A file that reaches its limit becomes the one older file and a new one
// begins, whether the limit is met while writing or found at opening (the
// last process filled it). Nothing written since the older file began is lost.
TEST(JsonLinesFileTest, RotatesAtItsLimitKeepingOneOlderFile) {
    testing_support::TempFolder folder("jsonlines");
    const fs::path file = folder.path() / "crash.jsonl";
    const std::string line = Entry(0).dump() + "\n";  // {"n":0}: 8 bytes, as every n below 10
    {
        platform::JsonLinesFile writer(5 * line.size());
        ASSERT_TRUE(writer.Open(file));
        for (int n = 0; n < 8; ++n) writer.Append(Entry(n));
    }
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"crash.jsonl", "crash.jsonl.1"}));
    EXPECT_EQ(Lines(platform::JsonLinesFile::OlderFile(file)).size(), 5u);
    EXPECT_EQ(Lines(file), (std::vector<std::string>{R"({"n":5})", R"({"n":6})", R"({"n":7})"}));

    {
        platform::JsonLinesFile writer(3 * line.size());  // what is there already fills it
        ASSERT_TRUE(writer.Open(file));
        writer.Append(Entry(8));
    }
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"crash.jsonl", "crash.jsonl.1"}));
    EXPECT_EQ(Lines(platform::JsonLinesFile::OlderFile(file)),
              (std::vector<std::string>{R"({"n":5})", R"({"n":6})", R"({"n":7})"}));
    EXPECT_EQ(Lines(file), (std::vector<std::string>{R"({"n":8})"}));
}
