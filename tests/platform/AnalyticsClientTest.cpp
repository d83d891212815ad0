/*
 * Checks that the analytics client keeps events and user properties in memory and also writes them
 * as JSON lines. Logging hands a line to a writer thread, so a test calls Flush before it reads
 * the file back. Without a file the client still records in memory, which the threading test uses.
 * Dependency checks answer through Poll.
 */
#include "platform/AnalyticsClient.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

using platform::AnalyticsClient;
using platform::AnalyticsParams;

TEST(AnalyticsClientTest, RecordsEventsAndPropertiesAndWritesJsonLines) {
    testing_support::TempFolder folder("analytics");
    const auto file = folder.path() / AnalyticsClient::kFileName;
    AnalyticsClient client;
    ASSERT_TRUE(client.SetFile(file));

    // 12LL and std::string pick the exact type the value is stored as; std::get<long long> below
    // throws if another one is held.
    client.LogEvent("level_start", {{"level", 12LL}, {"delay", 0.5}, {"mode", std::string("normal")}, {"hint", true}});
    client.LogEvent("progress_complete_10");
    client.SetUserProperty("cohort", "42");
    client.SetUserProperty("split_test_name", "A");
    // nullopt removes the property from memory but still writes a line, with null as its value.
    client.SetUserProperty("split_test_name", std::nullopt);
    client.SetCollectionEnabled(false);
    client.LogEvent("while_off");
    client.SetCollectionEnabled(true);

    const auto events = client.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "level_start");
    ASSERT_EQ(events[0].params.size(), 4u);
    EXPECT_EQ(events[0].params[0].first, "level");
    EXPECT_EQ(std::get<long long>(events[0].params[0].second), 12);
    EXPECT_EQ(std::get<double>(events[0].params[1].second), 0.5);
    EXPECT_TRUE(events[1].params.empty());
    // Collection being off keeps an event out of the file, not out of memory, where it is marked
    // as not collected.
    EXPECT_FALSE(events[2].collected);
    EXPECT_EQ(client.UserProperties(), (std::map<std::string, std::string>{{"cohort", "42"}}));
    EXPECT_FALSE(client.UserProperty("split_test_name").has_value());

    client.Flush();  // the writer thread has written every line handed over
    std::ifstream in(file);
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    // Two events and three property changes make the five lines; switching collection adds none.
    ASSERT_EQ(lines.size(), 5u);  // the event logged while collection was off is not written
    EXPECT_EQ(lines[0]["type"], "event");
    // Comparing the dumped text works because ordered_json keeps the parameters in the order they
    // were logged.
    EXPECT_EQ(lines[0]["params"].dump(), R"({"level":12,"delay":0.5,"mode":"normal","hint":true})");
    EXPECT_EQ(lines[2]["type"], "user_property");
    EXPECT_TRUE(lines[4]["value"].is_null());

    client.Clear();
    EXPECT_TRUE(client.Events().empty());
    EXPECT_TRUE(client.UserProperties().empty());
}

TEST(AnalyticsClientTest, LinesKeepTheirOrderAndGoToTheFileOpenWhenLogged) {
    testing_support::TempFolder folder("analytics");
    AnalyticsClient client;
    ASSERT_TRUE(client.SetFile(folder.path() / "first.jsonl"));
    for (long long i = 0; i < 500; ++i) client.LogEvent("e", {{"i", i}});
    // Changes the file with no Flush before it, so lines may still be waiting for the writer. They
    // have to end up in the first file all the same.
    ASSERT_TRUE(client.SetFile(folder.path() / "second.jsonl"));
    client.LogEvent("after");
    client.Flush();
    auto read = [&](const char* name) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder.path() / name);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    };
    const auto first = read("first.jsonl");
    ASSERT_EQ(first.size(), 500u);
    for (long long i = 0; i < 500; ++i) EXPECT_EQ(first[i]["params"]["i"], i);
    const auto second = read("second.jsonl");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["name"], "after");
}

TEST(AnalyticsClientTest, DependencyCheckCompletesAtNextPoll) {
    AnalyticsClient client;
    int calls = 0;
    client.CheckAndFixDependencies([&](bool ok) {
        EXPECT_TRUE(ok);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    // Poll returns how many callbacks it ran: 1 for the pending check, then 0 because it is used
    // up.
    EXPECT_EQ(client.Poll(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.Poll(), 0);
}

TEST(AnalyticsClientTest, EventsFromManyThreadsAreAllRecorded) {
    AnalyticsClient client;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&client] {
            for (int i = 0; i < 250; ++i) client.LogEvent("e", {{"i", static_cast<long long>(i)}});
        });
    for (auto& thread : threads) thread.join();
    // Reads after the joins, when 4 threads * 250 events must give 1000; a lost update would show
    // as a smaller count.
    EXPECT_EQ(client.Events().size(), 1000u);
}
