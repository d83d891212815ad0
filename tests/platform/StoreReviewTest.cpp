/*
 * Tests the store review service, whose setting chooses between a request that succeeds, one that
 * fails and no request at all. Requests finish by counting engine frames, so the tests step the
 * loop by hand. Calls are recorded in memory and, while a file is set, as one JSON object a line,
 * and the two records are compared at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/TempFolder.h"
#include "engine/core/Engine.h"
#include "platform/StoreReview.h"

namespace platform {
namespace {

class StoreReviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        StoreReview::Instance().Clear();
    }
    // The service is shared by the process, so its file is detached and its records dropped for
    // the next test.
    void TearDown() override {
        StoreReview::Instance().SetFile({});
        StoreReview::Instance().Clear();
        engine::Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Current().Loop().RunFrame();
    }
};

// The answer setting decides what a request gives; a request answers only
// after its frames, and every call is recorded (in memory and in the file).
TEST_F(StoreReviewTest, RequestsAnswerAsTheSettingSaysAFewFramesLater) {
    testing_support::TempFolder folder("store-review");
    StoreReview& store = StoreReview::Instance();
    ASSERT_TRUE(store.SetFile(folder.path() / StoreReview::kFileName));
    struct Case {
        const char* name;
        StoreReviewAnswer answer;
        bool request;
        bool error;
    };
    for (const Case& c : {Case{"success", StoreReviewAnswer::Success, true, false},
                          Case{"error", StoreReviewAnswer::Error, true, true},
                          Case{"none", StoreReviewAnswer::None, false, false}}) {
        SCOPED_TRACE(c.name);
        // The answer takes 3 frames: after Frames(2) the request is still open, and the one
        // further frame finishes it.
        store.SetAnswer(StoreReviewAnswerFromName(c.name), 3);
        EXPECT_STREQ(StoreReviewAnswerName(store.Answer()), c.name);
        const auto request = store.RequestReviewFlow();
        ASSERT_EQ(request != nullptr, c.request);
        // This holds for "none" as well: the call is recorded even though it returned no request.
        EXPECT_EQ(store.Records().back(), (nlohmann::ordered_json{{"call", "request"}, {"answer", c.name}}));
        if (!request) continue;
        Frames(2);
        EXPECT_FALSE(request->IsDone());
        Frames(1);
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->HasError(), c.error);
        EXPECT_EQ(request->Error().empty(), !c.error);
    }
    // The setting is still None from the last case, so the recorded "success" does not come from
    // the setting.
    store.LaunchReviewFlow(ReviewRequest(false, 0));
    EXPECT_EQ(store.Records().back(), (nlohmann::ordered_json{{"call", "launch"}, {"answer", "success"}}));
    store.SetFile({});
    std::ifstream in(folder.path() / StoreReview::kFileName);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        // The lines in the file carry a time that the records in memory lack, so fields are
        // compared one by one instead of whole objects.
        const auto j = nlohmann::json::parse(line);
        EXPECT_TRUE(j.contains("time"));
        EXPECT_EQ(j["call"], store.Records()[static_cast<std::size_t>(lines)]["call"]);
    }
    EXPECT_EQ(lines, static_cast<int>(store.Records().size()));
}

// An unknown name must not fall back to None, which would give callers no request.
TEST_F(StoreReviewTest, AnUnknownAnswerNameIsTheShippedSuccess) {
    EXPECT_EQ(StoreReviewAnswerFromName("sometimes"), StoreReviewAnswer::Success);
    EXPECT_EQ(StoreReviewAnswerFromName(""), StoreReviewAnswer::Success);
}

}  // namespace
}  // namespace platform
