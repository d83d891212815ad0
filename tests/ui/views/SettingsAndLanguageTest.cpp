/*
 * Checks the settings switches, the addresses that may be opened, and the language entries.
 * Switches are tested in both directions: activation puts the stored value into knob and toggle,
 * and a tap writes it back until the view is deactivated. The link tests swap in an opener that
 * only records addresses, then put the previous one back, because the opener is shared by all
 * users of PlatformLinks. The language entries share one variable, and turning an entry on writes
 * its language there.
 */
#include <gtest/gtest.h>

#include "engine/gui/Toggle.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/StringVariable.h"
#include "ui/UiTestSupport.h"
#include "ui/views/LocalizationControl.h"
#include "ui/views/PlatformLinks.h"
#include "ui/views/UIBehaviour_Settings.h"

namespace ui {
namespace {

class SettingsAndLanguageTest : public testing::UiFixture {};

TEST_F(SettingsAndLanguageTest, SwitchesFollowStoredValuesAndTaps) {
    auto* music = Assets().Create<framework::BoolVariable>("Music");
    auto* object = engine::NewObject("Settings");
    auto* part = object->AddComponent<UIBehaviour_Settings>();
    auto* knob = engine::NewObject("Knob", object)->AddComponent<engine::RectTransform>();
    auto* toggle = engine::NewObject("Toggle", object)->AddComponent<engine::Toggle>();
    part->music = {knob, toggle, music, 0};
    // Stored before Activated, which reads it: false must put the knob at kKnobOff and leave the
    // toggle off, without writing anything back.
    music->SetValue(false);
    part->Activated();
    EXPECT_EQ(knob->AnchoredPosition(), UIBehaviour_Settings::kKnobOff);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(music->Value());
    toggle->SetIsOn(true);  // a tap
    EXPECT_TRUE(music->Value());
    EXPECT_EQ(knob->AnchoredPosition(), UIBehaviour_Settings::kKnobOn);
    part->Deactivated();
    // The toggle itself still changes, but the variable keeps the true from the earlier tap.
    toggle->SetIsOn(false);  // closed: no longer followed
    EXPECT_TRUE(music->Value());
}

TEST_F(SettingsAndLanguageTest, PagesOpenOnlyOnTheConfiguredHttpsHost) {
    std::vector<std::string> opened;
    // The recorder holds a reference to opened, so the previous opener has to be put back before
    // this function returns.
    auto previous = PlatformLinks::SetOpener([&](const std::string& a) { opened.push_back(a); });
    auto* host = Assets().Create<framework::StringVariable>("Host");
    auto* part = engine::NewObject("Settings")->AddComponent<UIBehaviour_Settings>();
    part->websiteHost = host;
    struct Case {
        std::string host;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{{"www.vialmix.example", true},
                                           {"localhost:8080", true},
                                           {"evil.example/x?y", false},
                                           {"evil.example/x", false},
                                           {"a b", false},
                                           {"", false}}) {
        SCOPED_TRACE(c.host);
        opened.clear();
        host->SetValue(c.host);
        // Both pages are built from the same host, and the calls are made in the order in which
        // the expected addresses are listed.
        part->SupportClick();
        part->PrivacyPolicyClick();
        if (c.opens) {
            EXPECT_EQ(opened, (std::vector<std::string>{"https://" + c.host + "/contact.html",
                                                        "https://" + c.host + "/privacy-policy.html"}));
        } else {
            EXPECT_TRUE(opened.empty());
        }
    }
    PlatformLinks::SetOpener(previous);
}

// A mail opens only as one plain address with percent-encoded parts: what
// a support-address setting or a mail body could smuggle in is refused.
TEST_F(SettingsAndLanguageTest, MailAddressesOpenOnlyInTheirPlainForm) {
    std::vector<std::string> opened;
    auto previous = PlatformLinks::SetOpener([&](const std::string& a) { opened.push_back(a); });
    struct Case {
        const char* address;
        bool opens;
    };
    // The accepted forms have one address, then optionally a subject, a body, or both in that
    // order. A plus may stand in the address, but in a subject it must be written as %2B, and a
    // space as %20. Refused are a cut-off escape such as %4, an empty query, other fields such as
    // cc, a second address, a port, and other schemes.
    for (const Case& c : std::vector<Case>{
             {"mailto:support@vialmix.example", true},
             {"mailto:first.last+tag@mail.vialmix.example?subject=%5BVialmix%5D%20-%20Hi", true},
             {"mailto:a@b.example?subject=Hi&body=%0ALevel%3A%205%2B", true},
             {"mailto:a@b.example?body=only", true},
             {"mailto:a@b.example?subject=a b", false},
             {"mailto:a@b.example?subject=a+b", false},
             {"mailto:a@b.example?subject=%4", false},
             {"mailto:a@b.example?subject=x&", false},
             {"mailto:a@b.example?", false},
             {"mailto:a@b.example?cc=x@y.example", false},
             {"mailto:a@b.example?body=x&subject=y", false},
             {"mailto:a@b.example,c@d.example", false},
             {"mailto:a@b.example:25", false},
             {"mailto:@b.example", false},
             {"mailto:a;rm@b.example", false},
             {"mailto:a@-b.example", false},
             {"mailto:", false},
             {"mailto:support", false},
             {"file:///etc/passwd", false},
         }) {
        SCOPED_TRACE(c.address);
        opened.clear();
        // The result must agree with what reached the opener: true with exactly this address
        // recorded unchanged, or false with nothing recorded.
        EXPECT_EQ(PlatformLinks::OpenURL(c.address), c.opens);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{});
    }
    PlatformLinks::SetOpener(previous);
}

TEST_F(SettingsAndLanguageTest, LanguageEntrySelectsItsLanguageWhenTurnedOn) {
    using framework::Language;
    auto* language = Assets().Create<services::LanguageVariable>("Language");
    language->SetValue(Language::English);
    int sounds = 0;
    // Builds one entry on an inactive object and activates it last, so that enabling it already
    // sees the shared language, the toggle and the sound callback.
    auto make = [&](Language lang) {
        auto* o = engine::NewObject(std::string(*framework::EnumExtensions::Name(lang)));
        o->SetActive(false);
        auto* toggle = o->AddComponent<engine::Toggle>();
        // Starts off without telling any listener, so a toggle found on afterwards was turned on
        // by the entry itself.
        toggle->SetIsOnWithoutNotify(false);
        auto* entry = o->AddComponent<LocalizationControl>();
        entry->currentLang = language;
        entry->lang = lang;
        entry->toggle = toggle;
        entry->backgrounds[0] = "off";
        entry->backgrounds[1] = "on";
        entry->backgroundImage = o->AddComponent<engine::Image>();
        entry->playSelectSound = [&] { ++sounds; };
        o->SetActive(true);
        return entry;
    };
    LocalizationControl* english = make(Language::English);
    EXPECT_TRUE(english->Toggle()->IsOn());  // enabling the current language's entry turns it on
    EXPECT_EQ(english->backgroundImage->sprite, "on");
    EXPECT_EQ(sounds, 1);
    // The variable still holds English, so this entry stays off and plays nothing: the count
    // remains 1 until the tap below makes it 2.
    LocalizationControl* french = make(Language::French);
    EXPECT_FALSE(french->Toggle()->IsOn());
    EXPECT_EQ(french->backgroundImage->sprite, "off");
    // Unlike the silent setter used in make, this notifies listeners, so the entry writes French
    // to the variable and plays the sound.
    french->Toggle()->SetIsOn(true);
    EXPECT_EQ(language->Value(), Language::French);
    EXPECT_EQ(sounds, 2);
    french->Toggle()->SetIsOn(true);  // already on: nothing changes
    EXPECT_EQ(sounds, 2);
}

}  // namespace
}  // namespace ui
