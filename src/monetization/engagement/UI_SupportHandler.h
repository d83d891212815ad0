#pragma once
// The support form: the player's text (16 to 600 UTF-16 units) posted as
// JSON, with the game's and the device's details, to the feedback collector:
// the collector host (a setting, shipped empty) + kCollectorPath.
//
// Contract:
// - Opening the form clears its text.
// - OnInputValueChanged: the counter reads "n/16" below 16 units and "n/600"
//   from 16 on; it is kCounterRed outside 16..600 and kCounterBlack inside,
//   where alone the send button takes taps.
// - SendFeedback posts (Content-Type "application/json", 10 s time-out) and
//   closes the form at once, through the pause handler (and by going back
//   itself when that closed nothing). The request outlives the form; its
//   answer is only logged: "REQ sent with err: " and "REQ sent with
//   response: <status>", one warning with those two alone on a failure, never
//   the text or the ids. An empty host sends nothing and says so once; a host
//   that is not https (or http to this machine) is refused by the engine's
//   URL rule.

#include <string>

#include "engine/gui/Button.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"
#include "ui/views/UIBehaviour_Component.h"

namespace framework {
class IntVariable;
class StringVariable;
}  // namespace framework
namespace services {
class LanguageVariable;
}
namespace ui {
class PauseHandler;
}

namespace monetization {

class PerformanceAdjustmentSystem;

class UI_SupportHandler : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_SupportHandler, ui::UIBehaviour_Component)
public:
    static constexpr const char* kCollectorPath = "/user-feedback-collector";
    static constexpr int kMinimumLength = 16;
    static constexpr int kMaximumLength = 600;
    static constexpr int kTimeoutSeconds = 10;
    // Darker than pure red, so the counter reads on the white panel.
    static constexpr engine::Color kCounterRed{0.78f, 0.f, 0.f, 1.f};
    static constexpr engine::Color kCounterBlack{0.f, 0.f, 0.f, 1.f};

    services::LanguageVariable* currentLanguage = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;
    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Text> textLength;
    engine::Handle<engine::Button> sendButton;
    framework::IntVariable* playingLevel = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::StringVariable* collectorHost = nullptr;
    PerformanceAdjustmentSystem* performance = nullptr;

    void Activated() override;
    void OnInputValueChanged(const std::string& text);
    void SendFeedback();

    // The text's length in UTF-16 code units (a character past U+FFFF counts two).
    static int Utf16Length(const std::string& utf8);

private:
    void Post(const std::string& body);
    void CloseForm();

    bool saidNoHost_ = false;
};

}  // namespace monetization
