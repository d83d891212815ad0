/*
 * Checks the length of the player's text, posts it with the game and device details and closes the
 * form. OnInputValueChanged sets both the counter and the send button from one length check.
 * SendFeedback builds the JSON, gives it to Post and closes the form without waiting for the
 * answer.
 */
#include "monetization/engagement/UI_SupportHandler.h"

#include "engine/net/HttpRequest.h"
#include "framework/runtime/Log.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"
#include "monetization/engagement/FeedbackDevice.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UISystem.h"
#include "ui/views/UIBehaviour.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(UI_SupportHandler);

// Counts by lead bytes without decoding, so the text must be valid UTF-8: a two-byte letter such
// as é adds 1, a four-byte emoji adds 2.
int UI_SupportHandler::Utf16Length(const std::string& utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        units += c >= 0xF0 ? 2 : 1;        // four-byte sequences lie past U+FFFF
    }
    return units;
}

void UI_SupportHandler::Activated() {
    Super::Activated();
    if (engine::InputField* field = inputField.Get()) {
        field->SetText("");
        // Set at once even when the text was empty already (no change, no notice).
        OnInputValueChanged(field->GetText());
    }
}

void UI_SupportHandler::OnInputValueChanged(const std::string& text) {
    const int n = Utf16Length(text);
    const bool fits = n >= kMinimumLength && n <= kMaximumLength;
    if (engine::Text* counter = textLength.Get()) {
        // The limit shown switches at 16: 15 units read "15/16" in red, 16 read "16/600" in black
        // and 601 read "601/600" in red again.
        counter->text = std::to_string(n) + "/" + std::to_string(n < kMinimumLength ? kMinimumLength : kMaximumLength);
        counter->color = fits ? kCounterBlack : kCounterRed;
    }
    if (engine::Button* send = sendButton.Get()) send->interactable = fits;
}

void UI_SupportHandler::SendFeedback() {
    engine::InputField* field = inputField.Get();
    const std::string text = field ? field->GetText() : std::string();
    const FeedbackDetails details = FeedbackDevice::Read(performance, currentLevel, playingLevel, currentLanguage);
    Post(FeedbackPayload::Make(details, text).ToJson());
    CloseForm();
}

void UI_SupportHandler::Post(const std::string& body) {
    std::string host = collectorHost ? collectorHost->Value() : std::string();
    if (host.empty()) {
        if (!saidNoHost_) framework::Log::Warning("Feedback not sent: no feedback collector host is set");
        // Not reset anywhere here, so one handler warns once however often the player sends.
        saidNoHost_ = true;
        return;
    }
    while (!host.empty() && host.back() == '/') host.pop_back();
    // Trailing slashes are gone by now, since kCollectorPath brings its own and the address would
    // otherwise hold two.
    auto request = engine::HttpRequest::Create(host + kCollectorPath, "POST");
    request->SetUpload(body, "application/json");
    request->SetTimeoutSeconds(kTimeoutSeconds);
    // The engine keeps the request until it is done, whatever becomes of the form.
    request->onComplete = [](engine::HttpRequest& done) {
        // Nothing of the handler is captured, so the answer may arrive after the handler is
        // destroyed.
        const std::string error = "REQ sent with err: " + done.Error();
        const std::string status = "REQ sent with response: " + std::to_string(done.ResponseCode());
        if (done.Result() == engine::HttpResult::Success) {
            framework::Log::Message(error);
            framework::Log::Message(status);
        } else {
            framework::Log::Warning(error + "; " + status);
        }
    };
    request->Send();
}

void UI_SupportHandler::CloseForm() {
    ui::UIBehaviour* view = Behaviour();
    // Read before Unpause, which may close the form and so change the view's active state.
    ui::UIStateBase* formState = view ? view->CurrentActiveState() : nullptr;
    if (pauseHandler) pauseHandler->Unpause();
    // A pause refused earlier makes that Unpause close nothing; the form goes all the same.
    ui::UISystem* system = pauseHandler ? pauseHandler->uiSystem : nullptr;
    // Going back only while this form is the current popup keeps OnBack from closing another one.
    if (system && formState && system->CurrentPopupState() == formState) system->OnBack();
}

}  // namespace monetization
