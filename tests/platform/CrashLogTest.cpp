/*
 * Checks that the crash log keeps its lines and exceptions in memory and, once a file is set, also
 * writes them there as JSON lines, including under concurrent writers.
 */
#include "platform/CrashLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(CrashLogTest, KeepsLinesAndExceptionsAndWritesJsonLines) {
    // The process id keeps parallel runs apart. The folder is removed next, so SetFile has to
    // create it.
    const fs::path file = fs::temp_directory_path() / ("vialmix-crash-" + std::to_string(::getpid())) / "crash.jsonl";
    fs::remove_all(file.parent_path());
    platform::CrashLog log;
    log.Log("before file");
    ASSERT_TRUE(log.SetFile(file));
    log.Log(": key error:Coins_|_bad \"value\"\n");
    log.RecordException(std::runtime_error("boom"));
    // A lone 0xff is not valid UTF-8, which the JSON library refuses to write by default. Memory
    // keeps the raw byte, and the file still gets a line that parses.
    log.Log("bad utf8 \xff");

    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"before file", ": key error:Coins_|_bad \"value\"\n", "bad utf8 \xff"}));
    EXPECT_EQ(log.Exceptions(), std::vector<std::string>{"boom"});

    std::ifstream in(file);
    std::vector<nlohmann::json> entries;
    for (std::string line; std::getline(in, line);) entries.push_back(nlohmann::json::parse(line));
    // The file mixes both sorts in call order, two lines and one exception, told apart by "kind".
    ASSERT_EQ(entries.size(), 3u);  // the line before SetFile stays in memory only
    EXPECT_EQ(entries[0]["kind"], "log");
    EXPECT_EQ(entries[0]["message"], ": key error:Coins_|_bad \"value\"\n");
    EXPECT_EQ(entries[1]["kind"], "exception");
    EXPECT_EQ(entries[1]["message"], "boom");
    EXPECT_TRUE(entries[2]["time"].is_string());

    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(log.Exceptions().empty());
    EXPECT_FALSE(log.SetFile("/proc/definitely/not/writable.jsonl"));
    fs::remove_all(file.parent_path());
}

TEST(CrashLogTest, ConcurrentWritersLoseNothing) {
    platform::CrashLog log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 500; ++i) log.Log(std::to_string(t));
        });
    for (auto& thread : threads) thread.join();
    // 4 threads * 500 lines; a race on the list would lose some.
    EXPECT_EQ(log.Lines().size(), 2000u);
}
