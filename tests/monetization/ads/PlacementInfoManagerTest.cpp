/*
 * Downloads encrypted floor tables from a loopback server into a ZR_PlacementInfoManager and
 * checks the floors it then reports. Encipher turns JSON into the form the endpoint sends,
 * Download serves one such answer and waits for the manager to finish, and the tests read the
 * table, the CPM lookups and the crash log. Bad answers must leave the previous table in place,
 * and unusable settings must stop the request before it is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Crypto.h"
#include "monetization/ads/ZR_PlacementInfoManager.h"
#include "services/connectivity/ConnectivityFixture.h"

namespace monetization {
namespace {

using Manager = ZR_PlacementInfoManager;

constexpr const char* kKey = "0123456789abcdefGHIJKLMNOPQRSTUV";  // 32 printable characters
constexpr const char* kPath = "/api/meta-data/com-vialmix-game";

// The document as the endpoint sends it: Base64 of its AES-256-CBC ciphertext.
std::string Encipher(const std::string& json, const std::string& key = kKey) {
    // The first 16 characters of the key serve as the initialisation vector, which is the size of
    // one AES block, so both sides need nothing but the key.
    return engine::crypto::Base64Encode(engine::crypto::AesCbcEncrypt(json, key, key.substr(0, 16)));
}

// unit-a gives four placements with falling floors; unit-b covers a key with two bars and a
// placement id that appears twice.
const char* kDocument = R"({"unit-a": {"NetA|p4": 4, "NetB|p3": 3.5, "NetA|p2": 2, "NetC|p1": 1},
                            "unit-b": {"NetA|x|extra": 7.25, "NetB|x": 9, "NetC|y": 0.5}})";

class PlacementInfoManagerTest : public services::testing::ConnectivityFixture {
protected:
    void SetUp() override {
        ConnectivityFixture::SetUp();
        manager = E().Assets().Create<Manager>("PlacementInfoManager");
        manager->host = server.Url("");
        manager->encryptionKey = kKey;
    }
    // One download answered by `route`; true once a download has replaced the table.
    bool Download(testing_support::LoopbackServer::Route route) {
        server.SetRoute(kPath, std::move(route));
        // The count is read before Sync, so the wait ends on this download and not on an earlier
        // one. Failed downloads count as finished too, or the corrupt cases would never stop
        // waiting.
        const int before = manager->FinishedDownloads();
        manager->Sync();
        EXPECT_TRUE(Until([&] { return manager->FinishedDownloads() > before; }));
        return manager->Synced();
    }
    std::string Log() const {
        std::string all;
        for (const auto& l : log.crash) all += l + "\n";
        return all;
    }

    Manager* manager = nullptr;
};

TEST_F(PlacementInfoManagerTest, TheTableGivesExactFloorsAndPredictsFromTheResponseCount) {
    EXPECT_EQ(manager->Link(), manager->host + kPath);
    ASSERT_TRUE(Download({200, Encipher(kDocument)}));
    EXPECT_EQ(server.Arrivals().back().method, "GET");
    EXPECT_FLOAT_EQ(manager->GetExactCpm("unit-a", "p3"), 3.5f);
    EXPECT_FLOAT_EQ(manager->GetExactCpm("unit-a", "nope"), -1.f);
    EXPECT_FLOAT_EQ(manager->GetExactCpm("unit-z", "p3"), -1.f);
    // Two "|": the placement id is the text between them; a repeated id keeps
    // the first entry but still counts for the positions.
    const auto& b = manager->ADUnitsInfo().at("unit-b");
    // Three keys leave two entries, because "NetB|x" repeats the id x and is dropped together with
    // its floor of 9.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].network, "NetA");
    EXPECT_EQ(b[0].placement_id, "x");
    EXPECT_FLOAT_EQ(b[0].floor, 7.25f);
    EXPECT_EQ(b[1].placement_id, "y");
    // Positions count from 1 and include the dropped entry: NetA is 1, NetB was 2, so NetC stays
    // at 3.
    EXPECT_EQ(b[1].index, 3);
    struct Case { const char* unit; int responses; float predicted; };
    // unit-a has the floors 4, 3.5, 2 and 1. Two responses predict 3.5 and three predict 2; the
    // first and last positions, counts outside the table and an unknown unit give -1.
    const Case cases[] = {
        {"unit-a", 2, 4.f - 0.5f}, {"unit-a", 3, 2.f}, {"unit-a", 1, -1.f}, {"unit-a", 4, -1.f},
        {"unit-a", 7, -1.f},       {"unit-a", 0, -1.f}, {"unit-z", 2, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.responses));
        EXPECT_FLOAT_EQ(manager->GetPredictedCpm(c.unit, c.responses), c.predicted);
    }
}

TEST_F(PlacementInfoManagerTest, FloorsFourThreeTwoOnePredictThreeAndTwoInside) {
    // The floors are listed out of order as 1, 4, 2, 3, so the expected 3 and 2 hold only if
    // position follows the size of the floor and not its place in the document.
    ASSERT_TRUE(Download({200, Encipher(R"({"u": {"A|1": 1, "A|4": 4, "A|2": 2, "A|3": 3}})")}));
    EXPECT_FLOAT_EQ(manager->GetPredictedCpm("u", 2), 3.f);
    EXPECT_FLOAT_EQ(manager->GetPredictedCpm("u", 3), 2.f);
    for (int edge : {1, 4, 7}) EXPECT_FLOAT_EQ(manager->GetPredictedCpm("u", edge), -1.f) << edge;
}

TEST_F(PlacementInfoManagerTest, EveryCorruptFormAndAFailedRequestKeepTheOldTable) {
    ASSERT_TRUE(Download({200, Encipher(kDocument)}));
    // A copy, so its size cannot change along with the manager's own table.
    const Manager::Table before = manager->ADUnitsInfo();
    const std::string wrongKey = "ZYXWVUTSRQPONMLKJIHGFEDCBA987654";
    struct Case { const char* name; testing_support::LoopbackServer::Route route; const char* why; };
    // Each answer fails at a different stage. The 16 plain bytes make one full cipher block whose
    // padding is wrong, byte 0xFF cannot occur in UTF-8, and 1e300 fits a double but not a float.
    // "key without bar" has a good entry before the bad one, so a half-read document must not
    // replace the table.
    const Case cases[] = {
        {"not Base64", {200, "%%%not base64%%%"}, "not Base64"},
        {"bad padding", {200, engine::crypto::Base64Encode("0123456789abcdef")}, "deciphered"},
        {"wrong key", {200, Encipher(kDocument, wrongKey)}, "deciphered"},
        {"not UTF-8", {200, Encipher("{\"u\": {\"A|\xff\": 1}}")}, "UTF-8"},
        {"not an object", {200, Encipher("[1, 2]")}, "JSON object"},
        {"not JSON", {200, Encipher("{\"u\": ")}, "JSON object"},
        {"unit not an object", {200, Encipher(R"({"u": 3})")}, "unit"},
        {"floor not a number", {200, Encipher(R"({"u": {"A|1": "3"}})")}, "finite"},
        {"floor too large", {200, Encipher(R"({"u": {"A|1": 1e300}})")}, "finite"},
        {"key without bar", {200, Encipher(R"({"u": {"A|1": 1, "A1": 2}})")}, "\"|\""},
        {"server error", {500, Encipher(R"({"u": {"A|1": 1}})")}, "download failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a reason logged by an earlier case cannot satisfy this one.
        log.crash.clear();
        Download(c.route);
        EXPECT_EQ(manager->ADUnitsInfo().size(), before.size());
        EXPECT_FLOAT_EQ(manager->GetExactCpm("unit-a", "p3"), 3.5f);
        const std::string text = Log();
        EXPECT_NE(text.find(c.why), std::string::npos) << text;
        EXPECT_EQ(text.find(kKey), std::string::npos) << "the key stays out of the log";
        EXPECT_EQ(text.find("NetA"), std::string::npos) << "so does the document";
    }
}

TEST_F(PlacementInfoManagerTest, NoHostOrAnUnusableKeyMakesNoRequestAndSaysSoOnce) {
    struct Case { const char* name; std::string host; std::string key; const char* why; };
    // "keep" stands for the loopback server's address. The last key has 31 letters and a newline:
    // the length is right, but one character is not printable.
    const Case cases[] = {
        {"no host", "", kKey, "_host"},
        {"no key", "keep", "", "_encryptionKey"},
        {"short key", "keep", "0123456789abcdef", "32 printable"},
        {"key with a control character", "keep", std::string(31, 'k') + "\n", "32 printable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.crash.clear();
        // A new manager for each case, so the single message expected below is not used up by the
        // case before.
        auto* fresh = E().Assets().Create<Manager>(std::string("Floors ") + c.name);
        fresh->host = c.host == "keep" ? manager->host : c.host;
        fresh->encryptionKey = c.key;
        fresh->Sync();
        fresh->Sync();
        // Ten frames give a wrongly started request time to arrive before the hits are counted.
        Frames(10);
        EXPECT_EQ(server.TotalHits(), 0);
        EXPECT_EQ(Count(log.crash, "no download"), 1) << Log();
        EXPECT_EQ(Count(log.crash, c.why), 1) << Log();
    }
}

}  // namespace
}  // namespace monetization
