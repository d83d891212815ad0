/*
 * Builds a mailto address from the game's and device's details and hands it to the link opener. A
 * click reaches SendEmail, which logs the subject and a masked body, then opens MailAddress, whose
 * body is built separately with the ids unmasked. Subject and body are escaped before they are
 * joined, so an '&' in the text cannot start a new mail field.
 */
#include "monetization/engagement/FeedbackButton.h"

#include "economy/resources/Resource_HardCurrency.h"
#include "engine/net/UrlEscape.h"
#include "framework/runtime/Log.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"
#include "monetization/engagement/FeedbackDevice.h"
#include "services/localization/LanguageVariable.h"
#include "ui/views/PlatformLinks.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(FeedbackButton);

namespace {
constexpr const char* kRule = "=============================";

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty match would be found forever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

void FeedbackButton::OnButtonClick() {
    Super::OnButtonClick();
    SendEmail();
}

// The third argument is the level being played; null leaves it at 0 in the details.
FeedbackDetails FeedbackButton::Details() const {
    return FeedbackDevice::Read(performance, currentLevel, nullptr, currentLanguage);
}

// The ids are unmasked here, and a missing coin resource counts as 0 coins.
std::string FeedbackButton::GetClientDebugInfo() const { return Details().MailBlock(coins ? coins->Value() : 0, false); }

std::string FeedbackButton::Escape(const std::string& text) {
    std::string escaped = engine::EscapeURL(text);
    // The URL escaping writes spaces as '+'; a mail client reads "%20".
    ReplaceAll(escaped, "+", "%20");
    return escaped;
}

std::string FeedbackButton::Body(bool masked) const {
    const FeedbackDetails details = Details();
    return "\nType your message here:" + std::string(10, '\n') + kRule +
           details.MailBlock(coins ? coins->Value() : 0, masked) + "\n" + kRule;
}

std::string FeedbackButton::MailAddress() const {
    // Without an address variable the recipient part is left empty.
    return "mailto:" + (email ? email->Value() : std::string()) + "?subject=" + Escape(kSubject) +
           "&body=" + Escape(Body(false));
}

void FeedbackButton::SendEmail() {
    framework::Log::Message("escapedSubject: " + Escape(kSubject));
    // The ids masked, and the mask left readable in the escaped text.
    std::string logged = Escape(Body(true));
    ReplaceAll(logged, Escape(FeedbackPayload::kMaskedId), FeedbackPayload::kMaskedId);
    framework::Log::Message("escapedBody: " + logged);
    ui::PlatformLinks::OpenURL(MailAddress());
}

}  // namespace monetization
