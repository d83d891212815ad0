#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "engine/core/HeadlessBackend.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntArrayVariable_Configurable.h"
#include "platform/AnalyticsClient.h"
#include "platform/RemoteConfigClient.h"
#include "platform/StoreReview.h"
#include "ui/views/PlatformLinks.h"

namespace app {
namespace {

constexpr const char* kStoreLink = "https://store.vialmix.example/android/com.vialmix.game";
// The prompt's delay is 1 s: 60 frames.
constexpr int kBeforeDelay = 54;
constexpr int kAfterDelay = 12;

class AppReviewEndToEndTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The prompt at levels 5 and 20, four stars and up to the store.
        std::ofstream(folder.path() / platform::RemoteConfigClient::kDataFolderFileName)
            << R"({"app_review_levels": "[5,20]", "review_popup_stars": "4"})";
        NewProcess();
        previousOpener_ = ui::PlatformLinks::SetOpener([this](const std::string& a) { opened.push_back(a); });
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        RunUntil([] { return false; }, 30);
        ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
        ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }, 600));
        RunUntil([] { return false; }, 30);
        platform::StoreReview::Instance().Clear();
        platform::AnalyticsClient::Instance().Clear();
    }
    void TearDown() override {
        ui::PlatformLinks::SetOpener(previousOpener_);
        platform::StoreReview::Instance().Clear();
        GameFixture::TearDown();
    }
    static std::string Popup() {
        auto* s = System()->CurrentPopupState();
        return s && s != System()->EmptyPopup() ? s->Name() : std::string();
    }
    static bool Reviewed() { return Asset<framework::BoolVariable>("AppReview_WasReviewed")->Value(); }
    // The player reaches `level` as the highest one and a new level starts.
    static void NewLevelAt(int level) {
        Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(level);
        Asset<framework::SimpleEvent>("OnStartNewLevel")->Invoke();
    }
    void Frames(int n) { RunUntil([] { return false; }, n); }
    bool Rate(int stars) { return player->TapButton("UI/AppReviewCanvas/Panel/Stars/Star" + std::to_string(stars)); }
    static std::vector<long long> Ratings() {
        std::vector<long long> out;
        for (const auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == "review")
                for (const auto& [name, value] : e.params)
                    if (name == "rating") out.push_back(std::get<long long>(value));
        return out;
    }
    std::vector<std::string> opened;

private:
    ui::PlatformLinks::Opener previousOpener_;
};

// Level 5 opens the prompt once after its delay (a second event at the same
// level changes nothing); three stars lead to the support form in its place,
// report "review" with rating 3, and back from the form returns to the board;
// the game is not marked reviewed, so level 20 asks again, where five stars
// start the store's flow and the prompt never returns, in a new process too.
TEST_F(AppReviewEndToEndTest, ALowRatingLeadsToFeedbackAndAHighOneToTheStoreOnce) {
    EXPECT_EQ(Asset<framework::IntArrayVariable_Configurable>("AppReview_Levels")->Value(), (std::vector<int>{5, 20}));
    NewLevelAt(5);
    NewLevelAt(5);
    Frames(kBeforeDelay);
    EXPECT_EQ(Popup(), "");
    Frames(kAfterDelay);
    ASSERT_EQ(Popup(), "AppReviewPopup");
    Frames(30);
    ASSERT_TRUE(Rate(3));
    Frames(40);
    EXPECT_EQ(Popup(), "FeedbackPopup");
    EXPECT_EQ(Ratings(), (std::vector<long long>{3}));
    EXPECT_FALSE(Reviewed());
    E().Headless()->InjectBackKey();
    Frames(40);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen(), "GameplayState");
    Frames(120);
    EXPECT_EQ(Popup(), "") << "the second event at level 5 opened the prompt again";

    NewLevelAt(20);
    Frames(kBeforeDelay + kAfterDelay + 30);
    ASSERT_EQ(Popup(), "AppReviewPopup");
    ASSERT_TRUE(Rate(5));
    Frames(60);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen(), "GameplayState");
    EXPECT_TRUE(Reviewed());
    EXPECT_EQ(Ratings(), (std::vector<long long>{3, 5}));
    const auto records = platform::StoreReview::Instance().Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["call"], "request");
    EXPECT_EQ(records[1]["call"], "launch");
    EXPECT_TRUE(opened.empty());

    // The board under it plays again.
    EXPECT_TRUE(SomeBottleLifts());

    NewProcess();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    EXPECT_TRUE(Reviewed());
    EXPECT_EQ(Asset<framework::IntArrayVariable>("AppReview_PopupShown")->Value(), (std::vector<int>{5, 20}));
    Asset<framework::IntArrayVariable>("AppReview_PopupShown")->SetValue({});
    NewLevelAt(5);
    Frames(kBeforeDelay + kAfterDelay + 30);
    EXPECT_EQ(Popup(), "");
}

// Five stars go to the store page instead when the store gives no flow or an
// error; the game counts as reviewed whatever the store did.
TEST_F(AppReviewEndToEndTest, WithoutAStoreFlowAHighRatingOpensTheStorePage) {
    struct Case {
        platform::StoreReviewAnswer answer;
        bool launched;
    };
    for (const Case& c : {Case{platform::StoreReviewAnswer::Success, true}, Case{platform::StoreReviewAnswer::None, false},
                          Case{platform::StoreReviewAnswer::Error, false}}) {
        SCOPED_TRACE(platform::StoreReviewAnswerName(c.answer));
        platform::StoreReview::Instance().Clear();
        platform::StoreReview::Instance().SetAnswer(c.answer);
        Asset<framework::BoolVariable>("AppReview_WasReviewed")->SetValue(false);
        Asset<framework::IntArrayVariable>("AppReview_PopupShown")->SetValue({});
        opened.clear();
        NewLevelAt(20);
        Frames(kBeforeDelay + kAfterDelay + 30);
        ASSERT_EQ(Popup(), "AppReviewPopup");
        ASSERT_TRUE(Rate(4));
        Frames(60);
        EXPECT_EQ(Popup(), "");
        EXPECT_TRUE(Reviewed());
        const auto records = platform::StoreReview::Instance().Records();
        EXPECT_EQ(!records.empty() && records.back()["call"] == "launch", c.launched);
        EXPECT_EQ(opened, c.launched ? std::vector<std::string>{} : std::vector<std::string>{kStoreLink});
    }
}

// The board under the support form takes no tap (the prompt lies on the
// same dimmed panel, whose stars would take the taps aimed at the bottles);
// back closes the form and the board plays again.
TEST_F(AppReviewEndToEndTest, TheFormKeepsTapsOffTheBoardAndClosesOnBack) {
    System()->ChangeState(Asset<ui::UIStateBase>("FeedbackPopup"));
    Frames(40);
    ASSERT_EQ(Popup(), "FeedbackPopup");
    EXPECT_FALSE(SomeBottleLifts());
    E().Headless()->InjectBackKey();
    Frames(40);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen(), "GameplayState");
    EXPECT_TRUE(SomeBottleLifts());
}

// Back on the prompt closes it without a rating.
TEST_F(AppReviewEndToEndTest, TheBackKeyClosesThePromptUnrated) {
    NewLevelAt(5);
    Frames(kBeforeDelay + kAfterDelay + 30);
    ASSERT_EQ(Popup(), "AppReviewPopup");
    E().Headless()->InjectBackKey();
    Frames(40);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen(), "GameplayState");
    EXPECT_TRUE(Ratings().empty());
    EXPECT_FALSE(Reviewed());
}

// The autoplayer answers the prompt with five stars and plays on.
TEST_F(AppReviewEndToEndTest, TheAutoplayerRatesAndPlaysOn) {
    Asset<framework::IntArrayVariable_Configurable>("AppReview_Levels")->SetValue({2});
    auto* current = Asset<framework::IntVariable>("PlayerData_CurrentLevel");
    ASSERT_TRUE(RunUntil([current] { return current->Value() >= 3; }, 60 * 240, true));
    EXPECT_TRUE(Reviewed());
    EXPECT_EQ(Ratings(), (std::vector<long long>{5}));
}

}  // namespace
}  // namespace app
