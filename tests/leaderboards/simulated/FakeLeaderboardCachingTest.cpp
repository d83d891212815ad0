/*
 * Exercises the store that holds the simulated board's list: building it, reloading it from stored
 * text, ranking it and rebuilding it. Most tests set up names, countries or stored text, let the
 * fixture's Build run the store for a start position, and then compare the live entries, the
 * snapshot and the saved text. The live entries are shared objects, one of which is the player,
 * while the snapshot is a separate copy with its own rules. Further tests call the serializer, the
 * comparison and the text helpers directly, the names tool with files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <regex>
#include <fstream>
#include <set>

#include <unistd.h>

#include "LeaderboardFixture.h"
#include "leaderboards/simulated/FakeUserDataListSerializer.h"
#include "engine/io/Files.h"
#include "framework/runtime/LogCapture.h"

namespace leaderboards {
namespace {

using testing::LeaderboardFixture;

// The scores keep the list's order, so comparing them checks the ranking as well as the values.
std::vector<int> Scores(const FakeLeaderboardCaching& store) {
    std::vector<int> out;
    for (const auto& e : store.Entries()) out.push_back(e->score);
    return out;
}

// The stored text an entry must have, member by member.
std::string EntryJson(const FakeUserData& e) {
    // The text is put together without escaping and with a null avatar, so it fits entries with
    // plain names and no avatar. Member order counts, because the result is compared as a whole
    // string.
    return "{\"rank\":" + std::to_string(e.rank) + ",\"score\":" + std::to_string(e.score) + ",\"name\":\"" + e.name +
           "\",\"countryCode\":\"" + e.countryCode + "\",\"avatarId\":null,\"isNpc\":" + (e.isNpc ? "true" : "false") +
           "}";
}

class FakeLeaderboardCachingTest : public LeaderboardFixture {};

TEST_F(FakeLeaderboardCachingTest, AFirstBuildAtFivePlacesFourOpponentsThePlayerAndFifteenPlaceholders) {
    store->SetNamesText(testing::NumberedNames(19));  // exactly what one build draws
    int resets = 0;
    store->onLeaderboardReset->Subscribe([&] { ++resets; });
    // Before the first build both counts are INT_MIN, which tells an unbuilt list from an empty
    // one.
    EXPECT_EQ(store->GetPlayersCount(), INT_MIN);
    EXPECT_EQ(store->GetRealPlayersCount(), INT_MIN);
    Build(5);

    ASSERT_EQ(store->Entries().size(), 20u);
    // The four opponents score 5 down to 2 and the player starts at 0. The 15 placeholders carry
    // INT_MIN, which keeps them below any real score and out of the real player count: 20 - 15 =
    // 5.
    std::vector<int> expected{5, 4, 3, 2, 0};
    expected.insert(expected.end(), 15, INT_MIN);
    EXPECT_EQ(Scores(*store), expected);
    EXPECT_EQ(store->GetPlayersCount(), 20);
    EXPECT_EQ(store->GetRealPlayersCount(), 5);
    EXPECT_EQ(store->CurrentUserRank(), 4);  // shown fifth
    // The player is an object in the list itself, not a copy, so a change through CurrentUser
    // shows in the entries.
    EXPECT_EQ(store->Entries()[4].get(), store->CurrentUser());
    EXPECT_TRUE(std::regex_match(Player().name, std::regex("Player([1-9]|[1-9][0-9])"))) << Player().name;
    EXPECT_EQ(store->playerName->Value(), Player().name);
    EXPECT_TRUE(store->cachingInitialized->Value());
    EXPECT_TRUE(store->IsInitialized());
    EXPECT_EQ(resets, 1);

    std::set<std::string> names;
    std::string json = "{\"usersList\":[";
    for (std::size_t i = 0; i < store->Entries().size(); ++i) {
        const FakeUserData& e = *store->Entries()[i];
        EXPECT_EQ(e.rank, static_cast<int>(i));
        EXPECT_EQ(e.isNpc, &e != store->CurrentUser());
        if (e.isNpc) {
            EXPECT_EQ(e.countryCode, "DE");
            names.insert(e.name);
        }
        json += (i ? "," : "") + EntryJson(e);
    }
    EXPECT_EQ(names.size(), 19u) << "no name given twice while the pool lasts";
    EXPECT_EQ(store->entries->Serialized_Save(), json + "]}");
    EXPECT_EQ(store->DataCopy().size(), 20u);
}

TEST_F(FakeLeaderboardCachingTest, ANewProcessReloadsTheStoredListAndFindsThePlayer) {
    Build(5);
    // The text and the name are copied out before the engine is reset, since the store they come
    // from belongs to the old process. Localization and wiring are then made anew.
    const std::string saved = store->entries->Serialized_Save();
    const std::string name = Player().name;

    engine::Engine::Reset();
    engine::Engine::Current().Scenes().CreateScene("start");
    localization = services::testing::MakeLocalization({{framework::Language::English, {{"player", "player"}}}});
    Wire();
    store->entries->Serialized_Load(saved);
    // The flag is stored apart from the list, and both have to be restored for the store to see an
    // earlier build.
    store->cachingInitialized->Serialized_Load(std::string("True"));
    framework::testing::LogCapture log;
    Build(50);  // a changed start position does not rebuild a stored list

    ASSERT_NE(store->CurrentUser(), nullptr);
    EXPECT_EQ(Player().name, name);
    EXPECT_EQ(store->CurrentUserRank(), 4);
    EXPECT_EQ(store->Entries().size(), 20u);
    EXPECT_EQ(store->entries->Serialized_Save(), saved);
    EXPECT_TRUE(std::none_of(log.crash.begin(), log.crash.end(), [](const std::string& l) {
        return l.find(FakeLeaderboardCaching::kRebuildMessage) != std::string::npos;
    }));
    EXPECT_TRUE(store->DataCopy().empty()) << "a loaded list takes its first snapshot later";
}

// Start position 1 leaves no room for opponents above the player, so the list is 1 + 15 = 16
// entries.
TEST_F(FakeLeaderboardCachingTest, AtStartOneThePlayerLeadsFifteenPlaceholders) {
    Build(1);
    ASSERT_EQ(store->Entries().size(), 16u);
    EXPECT_EQ(store->CurrentUserRank(), 0);
    EXPECT_EQ(store->GetRealPlayersCount(), 1);
    EXPECT_EQ(store->Entries().back()->score, INT_MIN);
}

TEST_F(FakeLeaderboardCachingTest, RankingPutsThePlayerFirstAmongEqualScoresAndKeepsOpponentsInOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> scoreAndNpc;  // list order before ranking
        std::vector<int> expectedOriginalIndex;          // who ends where
    };
    const std::vector<Case> cases{
        {"player ties an opponent above it", {{3, true}, {3, false}}, {1, 0}},
        {"opponents tied keep their order", {{2, true}, {5, true}, {2, true}, {1, false}}, {1, 0, 2, 3}},
        {"higher score first", {{1, true}, {9, false}, {4, true}}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        // Every entry has the same name, so the raw pointers tell who ended where. They stay valid
        // because the list shares ownership of the objects. In the second case the scores 2, 5, 2,
        // 1 must give the original indexes 1, 0, 2, 3.
        auto list = std::make_shared<FakeUserDataList>();
        std::vector<FakeUserData*> original;
        for (auto [score, npc] : c.scoreAndNpc) {
            list->usersList.push_back(std::make_shared<FakeUserData>(0, score, "x", "DE", npc));
            original.push_back(list->usersList.back().get());
        }
        // Setting the list directly goes round the build, so RefreshRanks works on exactly these
        // entries and must also replace their rank of 0.
        store->entries->SetValue(list);
        store->RefreshRanks();
        for (std::size_t at = 0; at < c.expectedOriginalIndex.size(); ++at) {
            EXPECT_EQ(store->Entries()[at].get(), original[static_cast<std::size_t>(c.expectedOriginalIndex[at])])
                << c.name << " at " << at;
            EXPECT_EQ(store->Entries()[at]->rank, static_cast<int>(at)) << c.name;
        }
    }
}

TEST_F(FakeLeaderboardCachingTest, ARebuildKeepsNameAndCountryAndStartsThePlayerAgainAtTheStartPosition) {
    Build(10);
    Player().name = "Renamed";
    Player().countryCode = "FR";
    controller->SetCurrentUserRank(0);
    ASSERT_EQ(store->CurrentUserRank(), 0);
    // Kept to show that the rebuild puts the same player object back, so pointers to it stay good.
    // The counter below subscribes after the first build and therefore sees the rebuild's event
    // alone.
    FakeUserData* const before = store->CurrentUser();
    int resets = 0;
    store->onLeaderboardReset->Subscribe([&] { ++resets; });

    store->ResetLeaderboard();
    EXPECT_EQ(store->CurrentUser(), before) << "the same player object";
    EXPECT_EQ(store->CurrentUserRank(), 9);
    EXPECT_EQ(Player().score, 0);
    EXPECT_EQ(Player().name, "Renamed");
    EXPECT_EQ(Player().countryCode, "FR");
    // Start position 10 gives nine opponents, the player and 15 placeholders, 25 in all.
    EXPECT_EQ(store->Entries().size(), 25u);
    EXPECT_EQ(store->DataCopy().size(), 25u);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(controller->OldPosition(), 9) << "the controller takes its old entry on every reset";
}

TEST_F(FakeLeaderboardCachingTest, NamesAndCountriesListsAreReadLineByLine) {
    struct NamesCase {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    for (const NamesCase& c : std::vector<NamesCase>{
             {"LF endings", "Ann\nBob\n", {"Ann", "Bob"}},
             {"CRLF endings leave no CR", "Ann\r\nBob\r\n", {"Ann", "Bob"}},
             {"empty lines skipped", "\nAnn\n\n\r\nBob", {"Ann", "Bob"}},
             {"nothing", "", {}},
         })
        EXPECT_EQ(FakeLeaderboardCaching::SplitNames(c.text), c.expected) << c.name;

    // The code is the second field between commas, whatever follows it, and a line without a
    // second field is dropped.
    for (const NamesCase& c : std::vector<NamesCase>{
             {"middle of three fields", "a,DE,b\n", {"DE"}},
             {"two fields, CRLF", "Germany,DE\r\nFrance,FR\r\n", {"DE", "FR"}},
             {"lines without a second field skipped", "Nowhere\nGermany,DE\n\n", {"DE"}},
             {"none usable", "Nowhere\n\n", {}},
         })
        EXPECT_EQ(FakeLeaderboardCaching::SplitCountryCodes(c.text), c.expected) << c.name;

    // With no usable code the build still completes, and the entries get an empty country.
    store->SetCountriesText("Nowhere\n");
    Build(3);
    for (const auto& e : store->Entries()) EXPECT_EQ(e->countryCode, "") << e->name;
}

TEST_F(FakeLeaderboardCachingTest, APoolThatRunsOutIsRefilledWithOneWarning) {
    // One build draws 19 names, so a pool of three is refilled six times, yet the warning may
    // appear once. Names then repeat but still come from the list.
    store->SetNamesText("Ann\nBob\nCid\n");
    framework::testing::LogCapture log;
    Build(5);
    const auto warnings = std::count_if(log.crash.begin(), log.crash.end(), [](const std::string& l) {
        return l.find(FakeLeaderboardCaching::kPoolRefilledMessage) != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
    for (const auto& e : store->Entries())
        if (e->isNpc) {
            EXPECT_TRUE(e->name == "Ann" || e->name == "Bob" || e->name == "Cid") << e->name;
        }
}

TEST_F(FakeLeaderboardCachingTest, AStoredListWithoutThePlayerIsRebuiltKeepingItsName) {
    struct Case {
        const char* name;
        std::string stored;
    };
    for (const Case& c : std::vector<Case>{
             {"only opponents", "{\"usersList\":[{\"rank\":0,\"score\":4,\"name\":\"Opp\",\"countryCode\":\"DE\","
                                "\"avatarId\":null,\"isNpc\":true}]}"},
             {"list lost", ""},
         }) {
        store->entries->Serialized_Load(c.stored.empty() ? framework::StoredText{} : framework::StoredText{c.stored});
        // The flag claims an earlier build that the stored list cannot back up. The store must
        // notice that the player is missing, log it, and build a full list for position 5 under
        // the stored name.
        store->cachingInitialized->SetValue(true);
        store->playerName->SetValue("Keeper7");
        framework::testing::LogCapture log;
        Build(5);
        ASSERT_NE(store->CurrentUser(), nullptr) << c.name;
        EXPECT_EQ(Player().name, "Keeper7") << c.name;
        EXPECT_EQ(store->CurrentUserRank(), 4) << c.name;
        EXPECT_EQ(store->Entries().size(), 20u) << c.name;
        EXPECT_TRUE(std::any_of(log.crash.begin(), log.crash.end(), [](const std::string& l) {
            return l.find(FakeLeaderboardCaching::kRebuildMessage) != std::string::npos;
        })) << c.name;
        // Clears the store, so that the next case does not start from the list just rebuilt.
        store->Reset();
    }
}

TEST_F(FakeLeaderboardCachingTest, AStoredAvatarStaysInTheLiveListButNotInTheSnapshot) {
    store->entries->Serialized_Load(std::string(
        "{\"usersList\":[{\"rank\":0,\"score\":3,\"name\":\"Me\",\"countryCode\":\"DE\",\"avatarId\":\"a7\","
        "\"isNpc\":false}]}"));
    store->cachingInitialized->SetValue(true);
    Build(5);
    // A loaded list takes no snapshot by itself, so one is asked for here. The copy drops the
    // avatar, while the live entry and the saved text keep it.
    store->CopyData();
    EXPECT_EQ(Player().avatarId, "a7");
    ASSERT_EQ(store->DataCopy().size(), 1u);
    EXPECT_EQ(store->DataCopy()[0].avatarId, "");
    EXPECT_NE(store->entries->Serialized_Save().find("\"avatarId\":\"a7\""), std::string::npos);
}

TEST_F(FakeLeaderboardCachingTest, AnyNameSurvivesTheStoredText) {
    auto list = std::make_shared<FakeUserDataList>();
    // Quotes, a backslash, control characters and letters beyond ASCII must come back unchanged.
    // The same strings also serve as country codes, so both members are tested for escaping.
    const std::vector<std::string> names{"plain", "say \"hi\"", "back\\slash", "line\nfeed\ttab\x01", "Zoë Игрок", ""};
    for (const auto& n : names) list->usersList.push_back(std::make_shared<FakeUserData>(1, -7, n, n, false));
    list->usersList.back()->avatarId = "a\"1";
    const FakeUserDataListSerializer serializer;
    const std::string text = serializer.Serialize(list);
    EXPECT_TRUE(nlohmann::json::accept(text)) << text;
    const auto back = serializer.Deserialize(text);
    ASSERT_EQ(back->usersList.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(back->usersList[i]->name, names[i]);
        EXPECT_EQ(back->usersList[i]->countryCode, names[i]);
        EXPECT_EQ(back->usersList[i]->score, -7);
    }
    EXPECT_EQ(back->usersList.back()->avatarId, "a\"1");
    // A null list and the text null stand for each other. Text of the wrong shape throws instead
    // of giving a partly filled list.
    EXPECT_EQ(serializer.Serialize(nullptr), "null");
    EXPECT_EQ(serializer.Deserialize(std::string("null")), nullptr);
    EXPECT_THROW(serializer.Deserialize(std::string("{\"usersList\":7}")), std::exception);
    EXPECT_THROW(serializer.Deserialize(std::string("{\"usersList\":[3]}")), std::exception);
}

TEST_F(FakeLeaderboardCachingTest, CompareToOrdersByScoreThenRank) {
    // A higher score compares as greater, so a is below c (5 against 9), although the board lists
    // high scores first. With equal scores the larger rank is the greater: a has rank 1 and b rank
    // 0. Any entry is greater than null.
    const FakeUserData a(1, 5, "a", "DE", true), b(0, 5, "b", "DE", true), c(2, 9, "c", "DE", true);
    EXPECT_EQ(a.CompareTo(&a), 0);
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(a.CompareTo(&b), 1);
    EXPECT_EQ(b.CompareTo(&a), -1);
    EXPECT_EQ(a.CompareTo(&c), -1);
}

TEST_F(FakeLeaderboardCachingTest, TheNamesToolKeepsOnlyPlainShortNames) {
    EXPECT_TRUE(FakeLeaderboardCaching::IsAlphaNumeric("Ann42"));
    EXPECT_FALSE(FakeLeaderboardCaching::IsAlphaNumeric("Ann 42"));
    EXPECT_FALSE(FakeLeaderboardCaching::IsAlphaNumeric("Zoë"));
    // The process id in the folder name keeps test runs at the same time out of each other's
    // files.
    const auto folder = std::filesystem::temp_directory_path() / ("vialmix_names_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The inner block closes the stream, so the text is on disk before the tool reads it.
        // Binary mode keeps the mixed line endings as written.
        std::ofstream in(folder / "in.csv", std::ios::binary);
        in << "Good1\r\nbad name\n\n   \n" << std::string(65, 'x') << "\n" << std::string(64, 'y') << "\nZo\xc3\xab\n";
    }
    std::string error;
    // Two lines pass, Good1 and the one of 64 letters; 65 letters are too many. Fifty names are
    // asked for, so the two are repeated until the file has 50 lines.
    ASSERT_TRUE(FakeLeaderboardCaching::ExtractData(50, folder / "in.csv", folder / "out.txt", error)) << error;
    const auto lines = FakeLeaderboardCaching::SplitNames(*engine::Files::ReadAll(folder / "out.txt"));
    EXPECT_EQ(lines.size(), 50u);
    for (const auto& l : lines) EXPECT_TRUE(l == "Good1" || l == std::string(64, 'y')) << l;

    {
        std::ofstream in(folder / "none.csv", std::ios::binary);
        in << "no good\n";
    }
    // Without a usable name the tool reports failure and leaves no output file behind.
    EXPECT_FALSE(FakeLeaderboardCaching::ExtractData(5, folder / "none.csv", folder / "out2.txt", error));
    EXPECT_FALSE(std::filesystem::exists(folder / "out2.txt"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace leaderboards
