#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameFixture.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"
#include "engine/net/LoopbackServer.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/StringVariable.h"
#include "monetization/FakeDevice.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"
#include "monetization/engagement/UI_SupportHandler.h"
#include "ui/shell/PauseHandler.h"
#include "ui/views/PlatformLinks.h"

namespace app {
namespace {

using monetization::UI_SupportHandler;
constexpr const char* kPath = "/user-feedback-collector";

// A device whose model holds a '+', to follow it through the mail's escaping.
struct PlusDevice : monetization::testing::FakeDevice {
    std::string DeviceModel() const override { return "Phone+ 2"; }
};

class FeedbackEndToEndTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        Asset<monetization::PerformanceAdjustmentSystem>("PerformanceAdjustmentSystem")->deviceInfo = &device;
    }
    void TearDown() override {
        ui::PlatformLinks::SetOpener(nullptr);
        GameFixture::TearDown();
    }
    // Frames with a little wall time each, so loopback answers arrive.
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            E().Loop().RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    static engine::SceneObject* Find(const std::string& path) {
        return E().Scenes().GetSceneByName(kMainSceneName)->Find(path);
    }
    static engine::InputField* Input() { return Find("UI/FeedbackCanvas/Panel/Input")->GetComponent<engine::InputField>(); }
    static engine::Text* Counter() { return Find("UI/FeedbackCanvas/Panel/Counter")->GetComponent<engine::Text>(); }
    static engine::Button* Send() { return Find("UI/FeedbackCanvas/Panel/SendButton")->GetComponent<engine::Button>(); }
    static bool FormOpen() { return System()->CurrentPopupState() == Asset<ui::UIStateBase>("FeedbackPopup"); }
    void OpenForm() {
        System()->ChangeState(Asset<ui::UIStateBase>("FeedbackPopup"));
        Settle(30);
        ASSERT_TRUE(FormOpen());
    }
    void PointAt(const testing_support::LoopbackServer& server) {
        Asset<framework::StringVariable>("Settings_FeedbackCollectorHost")->SetValue(server.Url("/"));
    }
    // Types `text`, taps send and checks the form closed at once.
    void SendText(const std::string& text) {
        Input()->SetText(text);
        ASSERT_TRUE(player->TapButton("UI/FeedbackCanvas/Panel/SendButton"));
        Settle(2);
        EXPECT_FALSE(FormOpen());
    }
    // Every line the log took, for the crash log and for the console.
    static std::vector<std::string> Lines(const framework::testing::LogCapture& log) {
        std::vector<std::string> all = log.crash;
        all.insert(all.end(), log.console.begin(), log.console.end());
        return all;
    }
    static bool Holds(const framework::testing::LogCapture& log, const std::string& part) {
        for (const auto& l : Lines(log))
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    PlusDevice device;
};

// The counter counts UTF-16 units: below 16 it reads "n/16", from 16 on
// "n/600"; it is red and send is off outside 16..600. An emoji counts two.
TEST_F(FeedbackEndToEndTest, TheCounterAndSendFollowTheTextLength) {
    ASSERT_NO_FATAL_FAILURE(OpenForm());
    struct Case {
        const char* name;
        std::string text;
        const char* counter;
        bool fits;
    };
    for (const Case& c : std::vector<Case>{
             {"15 letters", std::string(15, 'a'), "15/16", false},
             {"16 letters", std::string(16, 'a'), "16/600", true},
             {"600 letters", std::string(600, 'a'), "600/600", true},
             {"601 letters", std::string(601, 'a'), "601/600", false},
             {"14 letters and an emoji", std::string(14, 'a') + "\xF0\x9F\x98\x80", "16/600", true},
             {"15 accented letters", [] { std::string s; for (int i = 0; i < 15; ++i) s += "\xC3\xA9"; return s; }(),
              "15/16", false},
         }) {
        SCOPED_TRACE(c.name);
        Input()->SetText(c.text);
        EXPECT_EQ(Counter()->text, c.counter);
        EXPECT_EQ(Counter()->color, c.fits ? UI_SupportHandler::kCounterBlack : UI_SupportHandler::kCounterRed);
        EXPECT_EQ(Send()->interactable, c.fits);
    }
    // Closed by the back key and opened again: empty.
    E().Headless()->InjectBackKey();
    Settle(30);
    EXPECT_FALSE(FormOpen());
    ASSERT_NO_FATAL_FAILURE(OpenForm());
    EXPECT_EQ(Input()->GetText(), "");
    EXPECT_EQ(Counter()->text, "0/16");
    EXPECT_FALSE(Send()->interactable);
}

// The post: its path, JSON content type and the fifteen members in order,
// the text's quotes and line break escaped by the JSON writer; the form
// closes before any answer.
TEST_F(FeedbackEndToEndTest, SendPostsTheReportAsJsonAndClosesTheFormAtOnce) {
    testing_support::LoopbackServer server;
    server.SetRoute(kPath, {200, "ok"});
    PointAt(server);
    Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(7);
    ASSERT_NO_FATAL_FAILURE(OpenForm());
    const std::string text = "It said \"stuck\"\nat the last bottle";
    ASSERT_NO_FATAL_FAILURE(SendText(text));
    for (int i = 0; i < 600 && server.Hits(kPath) == 0; ++i) Settle(1);
    const auto arrivals = server.Arrivals();
    ASSERT_EQ(arrivals.size(), 1u);
    const auto& a = arrivals[0];
    EXPECT_EQ(a.method, "POST");
    EXPECT_EQ(a.path, kPath);
    EXPECT_EQ(a.contentType, "application/json");
    EXPECT_NE(a.body.find(R"(It said \"stuck\"\nat the last bottle)"), std::string::npos) << a.body;
    const auto json = nlohmann::ordered_json::parse(a.body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"lastLevelUnlocked", "playingLevel", "localization", "version", "device",
                                              "resolution", "os", "cpu", "gpu", "ram", "device_id", "advertising_id",
                                              "app", "platform", "feedback"}));
    EXPECT_EQ(json["lastLevelUnlocked"], "7");
    EXPECT_EQ(json["localization"], "English");
    EXPECT_EQ(json["device"], "Phone+ 2");
    EXPECT_EQ(json["cpu"], "type x cores: Fake CPU x 8");
    EXPECT_EQ(json["gpu"], "graphicsDeviceVersion @ graphicsShaderLevel: FakeGL 2.0 @50");
    EXPECT_EQ(json["ram"], "4.00GB");
    EXPECT_EQ(json["device_id"], device.deviceId);
    EXPECT_EQ(json["advertising_id"], "");
    EXPECT_EQ(json["app"], "com.vialmix.game");
    EXPECT_EQ(json["platform"], "LinuxPlayer");
    EXPECT_EQ(json["feedback"], text);
}

// A failed post (an error status, or no answer until the time-out) logs one
// warning with the status and the error alone: not the text, not the ids.
TEST_F(FeedbackEndToEndTest, AFailedPostLogsOneWarningWithoutTextOrIds) {
    struct Case {
        const char* name;
        testing_support::LoopbackServer::Route route;
    };
    for (const Case& c : {Case{"500", {500, "no"}}, Case{"silent", testing_support::LoopbackServer::Route::Silent()}}) {
        SCOPED_TRACE(c.name);
        testing_support::LoopbackServer server;
        server.SetRoute(kPath, c.route);
        PointAt(server);
        ASSERT_NO_FATAL_FAILURE(OpenForm());
        framework::testing::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(SendText("a private text of mine"));
        // The time-out is 10 s of wall time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(13);
        auto warnings = [&] {
            std::vector<std::string> w;
            for (const auto& l : log.crash)
                if (l.find("REQ sent") != std::string::npos) w.push_back(l);
            return w;
        };
        while (warnings().empty() && std::chrono::steady_clock::now() < until) Settle(1);
        Settle(5);
        const auto w = warnings();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_NE(w[0].find("REQ sent with err: "), std::string::npos) << w[0];
        EXPECT_NE(w[0].find("REQ sent with response: "), std::string::npos) << w[0];
        if (std::string(c.name) == "500") {
            EXPECT_NE(w[0].find("500"), std::string::npos) << w[0];
        }
        EXPECT_FALSE(Holds(log, "private text")) << "the player's text reached the log";
        EXPECT_FALSE(Holds(log, device.deviceId)) << "the install id reached the log";
        server.Stop();
    }
}

// With no collector host (as shipped) nothing is sent and that is said once.
TEST_F(FeedbackEndToEndTest, WithoutAHostNothingIsSentAndThatIsSaidOnce) {
    framework::testing::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        ASSERT_NO_FATAL_FAILURE(OpenForm());
        ASSERT_NO_FATAL_FAILURE(SendText("sixteen letters at least"));
    }
    int said = 0;
    for (const auto& l : log.crash) said += l.find("no feedback collector host") != std::string::npos;
    EXPECT_EQ(said, 1);
}

// The settings panel's feedback button opens one mail address: the support
// address, the escaped subject, and a body where the details' '+' arrives as
// "%2B" and no space as '+'; the logged texts carry no id.
TEST_F(FeedbackEndToEndTest, TheFeedbackButtonMailsTheSupportAddress) {
    std::vector<std::string> opened;
    ui::PlatformLinks::SetOpener([&](const std::string& a) { opened.push_back(a); });
    Asset<ui::PauseHandler>("PauseHandler")->Pause(Asset<ui::UIStateBase>("SettingsPopup"));
    Settle(40);
    framework::testing::LogCapture log;
    ASSERT_TRUE(player->TapButton("UI/SettingsCanvas/Panel/FeedbackButton"));
    Settle(3);
    ASSERT_EQ(opened.size(), 1u);
    const std::string& mail = opened[0];
    const std::string start = "mailto:support@vialmix.example?subject=%5BVialmix%5D%20-%20Feedback&body=";
    EXPECT_EQ(mail.substr(0, start.size()), start) << mail;
    EXPECT_EQ(mail.find('+'), std::string::npos) << mail;
    EXPECT_NE(mail.find("Device%3A%20Phone%2B%202"), std::string::npos) << mail;
    EXPECT_NE(mail.find("%0AType%20your%20message%20here%3A%0A%0A"), std::string::npos) << mail;
    EXPECT_NE(mail.find("DeviceId%3A%20" + device.deviceId), std::string::npos) << mail;
    EXPECT_TRUE(Holds(log, "escapedSubject: %5BVialmix%5D%20-%20Feedback"));
    EXPECT_TRUE(Holds(log, "escapedBody: "));
    EXPECT_TRUE(Holds(log, "DeviceId%3A%20***%0AAdvertising%20id%3A%20***"));
    EXPECT_FALSE(Holds(log, device.deviceId));
}

}  // namespace
}  // namespace app
