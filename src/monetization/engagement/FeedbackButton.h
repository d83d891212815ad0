#pragma once
// The settings panel's feedback button: opens the player's mail application
// on a message to the support address (a setting) with the subject
// "[Vialmix] - Feedback" and a body that leaves room for the player's text
// above a block of the game's and the device's details.
//
// The address is "mailto:" + the address + "?subject=" + the subject +
// "&body=" + the body, both escaped by the engine's URL escaping with its
// spaces then written "%20" (a '+' of the text is "%2B", never a space). It
// goes through the checked opener, so a support address that is not a plain
// mail address opens nothing. The escaped texts are logged with both ids
// masked.

#include <string>

#include "ui/views/ButtonElement.h"

namespace economy {
class Resource_HardCurrency;
}
namespace framework {
class IntVariable;
class StringVariable;
}  // namespace framework
namespace services {
class LanguageVariable;
}

namespace monetization {

class PerformanceAdjustmentSystem;
struct FeedbackDetails;

class FeedbackButton : public ui::ButtonElement {
    VIALMIX_TYPE(FeedbackButton, ui::ButtonElement)
public:
    static constexpr const char* kSubject = "[Vialmix] - Feedback";

    framework::IntVariable* currentLevel = nullptr;
    services::LanguageVariable* currentLanguage = nullptr;
    economy::Resource_HardCurrency* coins = nullptr;
    framework::StringVariable* email = nullptr;
    // Where the device is read (its test device, when set).
    PerformanceAdjustmentSystem* performance = nullptr;

    void OnButtonClick() override;
    void SendEmail();
    std::string GetClientDebugInfo() const;
    // The address SendEmail opens.
    std::string MailAddress() const;

private:
    FeedbackDetails Details() const;
    static std::string Escape(const std::string& text);
    std::string Body(bool masked) const;
};

}  // namespace monetization
