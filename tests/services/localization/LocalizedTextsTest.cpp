// The localised text components and language controls on a headless scene.

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/stage/SceneRenderer.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/IntVariable.h"
#include "services/localization/LinkOpener.h"
#include "services/localization/LocalizationControl_Toggle.h"
#include "services/localization/LocalizationTestSupport.h"
#include "services/localization/LocalizedText.h"
#include "services/localization/LocalizedText_Parametrized.h"
#include "services/localization/LocalizedTextWithKeySelection_GenericVariable.h"
#include "services/localization/TextLinkOpener.h"
#include "services/localization/UIText_VariableDisplay_Language.h"
#include "services/localization/UI_LanguageButton.h"
#include "ui/UiTestSupport.h"
#include "ui/views/PlatformLinks.h"
#include "ui/views/UIBehaviour.h"

namespace services {
namespace {

using framework::Language;

// These tests put the text components and language controls on scene objects and check what they
// show as the service starts and the language changes. Objects are built inactive, wired to the
// service and then activated, so a component has its fields before it wakes. A change of the
// language variable travels through the dispatcher and reaches enabled components when the next
// frame runs, which is why Frames() stands between many changes and their checks. Activation,
// Initialize() and clicks take effect at once.
class LocalizedTextsTest : public ui::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        framework::Dispatcher::ResetForTests();
        // Without a dispatcher in the scene, the queued language changes would have nothing to
        // deliver them during Frames().
        engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
        // The tables differ on purpose: only English has "lang_german", German lacks
        // "level_number", and none has "russian", so a test can tell which table and which key
        // were used.
        loc = testing::MakeLocalization(
            {{Language::English, {{"hello", "Hello"}, {"level_number", "Level {0}"}, {"lang_german", "Deutsch"},
                                  {"german", "German"}}},
             {Language::Russian, {{"hello", "Привет"}, {"level_number", "Уровень {0}"}, {"german", "Немецкий"}}},
             {Language::German, {{"hello", "Hallo"}, {"german", "Deutsch"}}}});
        loc.config->fonts = framework::ZamrockGameConfig_Localization::Fonts{{"default", {{Language::Russian, "condensed"}}}};
    }
    // An inactive object with a text reading `initial` (the key).
    engine::Text* MakeText(const std::string& initial) {
        engine::SceneObject* o = engine::NewObject("text");
        // Switched off before the text is added, so nothing wakes until the caller has set the
        // remaining fields.
        o->SetActive(false);
        auto* t = o->AddComponent<engine::Text>();
        t->text = initial;
        return t;
    }
    template <class T>
    T* Localized(engine::Text* text) {
        // Goes on the text's own object, which is where the component looks for the text it fills.
        auto* c = text->Owner()->AddComponent<T>();
        c->localizationSystem = loc.system;
        return c;
    }
    void Ready() {
        // The frame after Initialize() lets anything it queued run out before a test starts
        // counting frames.
        loc.system->Initialize();
        Frames(1);
    }

    testing::LocalizationSetup loc;
};

TEST_F(LocalizedTextsTest, ATextEnabledBeforeTheServiceShowsItsKeyThenItsText) {
    engine::Text* text = MakeText("hello");
    Localized<LocalizedText>(text);
    text->Owner()->SetActive(true);
    EXPECT_EQ(text->text, "hello");
    // No frame is run here: a text that is already waiting is filled as part of Initialize().
    loc.system->Initialize();
    EXPECT_EQ(text->text, "Hello");
}

TEST_F(LocalizedTextsTest, LanguageChangesReachEnabledTextsAFrameLaterAndDisabledOnesWhenEnabled) {
    Ready();
    engine::Text* shown = MakeText("hello");
    engine::Text* hidden = MakeText("hello");
    Localized<LocalizedText>(shown);
    Localized<LocalizedText>(hidden);
    shown->Owner()->SetActive(true);
    hidden->Owner()->SetActive(true);
    // It was enabled first so that it woke, took its key and was translated. From then on its text
    // reads "Hello", so the later Russian text can only come from the key the component kept.
    hidden->Owner()->SetActive(false);
    EXPECT_EQ(hidden->text, "Hello");
    loc.language->SetValue(Language::Russian);
    EXPECT_EQ(shown->text, "Hello");  // through the dispatcher
    Frames(1);
    EXPECT_EQ(shown->text, "Привет");
    EXPECT_EQ(shown->font, "condensed");
    EXPECT_EQ(hidden->text, "Hello");
    // Enabling looks the text and the font up again at once, which makes up for the change missed
    // while disabled.
    hidden->Owner()->SetActive(true);
    EXPECT_EQ(hidden->text, "Привет");
    EXPECT_EQ(hidden->font, "condensed");
    // Only Russian lists a replacement for "default", so with English the component must undo
    // "condensed" by itself.
    loc.language->SetValue(Language::English);
    Frames(1);
    EXPECT_EQ(shown->font, "default");  // back to the font it woke with
}

TEST_F(LocalizedTextsTest, KeySelectionAndFormattedKinds) {
    Ready();
    auto* level = Assets().Create<framework::IntVariable>("Level");
    level->SetValue(3);
    engine::Text* line = MakeText("");
    auto* generic = Localized<LocalizedTextWithKeySelection_GenericVariable>(line);
    // This kind takes its key from here and not from the text, which is why the text starts empty.
    // The key has to be set before activation, because setting it later does not refresh the text.
    generic->SetLocalizationKey("level_number");
    generic->parameter = level;
    // Shows that the initial text is not mistaken for a key: with none chosen, the placeholder is
    // cleared.
    engine::Text* unset = MakeText("placeholder");
    Localized<LocalizedTextWithKeySelection>(unset);
    engine::Text* fixed = MakeText("level_number");
    // Here the key does come from the initial text, and the fixed parameter fills the {0}: "Level
    // {0}" with "9" gives "Level 9".
    Localized<LocalizedText_Parametrized>(fixed)->parameter = "9";
    for (engine::Text* t : {line, unset, fixed}) t->Owner()->SetActive(true);
    EXPECT_EQ(line->text, "Level 3");
    EXPECT_EQ(unset->text, "");  // no key chosen
    EXPECT_EQ(fixed->text, "Level 9");
    // The component follows its parameter as well as the language, again one frame later.
    level->SetValue(4);
    Frames(1);
    EXPECT_EQ(line->text, "Level 4");
    // Setting the key only stores it.
    generic->SetLocalizationKey("hello");
    EXPECT_EQ(generic->LocalizationKey(), "hello");
    EXPECT_EQ(line->text, "Level 4");
}

TEST_F(LocalizedTextsTest, ToggleShowsItsLookByStateAndOnlyTurningOnSetsTheLanguage) {
    Ready();
    engine::SceneObject* o = engine::NewObject("toggle");
    o->SetActive(false);
    auto* toggle = o->AddComponent<engine::Toggle>();
    // Set without notifying, so that the starting state is not taken for a user's choice.
    toggle->SetIsOnWithoutNotify(false);
    auto* control = o->AddComponent<LocalizationControl_Toggle>();
    control->currentLang = loc.language;
    control->lang = Language::German;
    // Both sprite pairs are indexed with 0 for off and 1 for on.
    control->backgrounds[0] = "bg_off";
    control->backgrounds[1] = "bg_on";
    control->toggleBackgrounds[0] = "toggle_off";
    control->toggleBackgrounds[1] = "toggle_on";
    // The colours run the other way round from the sprites: index 0 is on. Filling them in the
    // sprite order would swap the two looks.
    control->textColors[0] = {1, 0, 0, 1};  // on
    control->textColors[1] = {0, 0, 1, 1};  // off
    control->backgroundImage = o->AddComponent<engine::Image>();
    control->toggleImage = engine::NewObject("mark")->AddComponent<engine::Image>();
    control->text = engine::NewObject("label")->AddComponent<engine::Text>();
    control->toggle = toggle;
    o->SetActive(true);
    Frames(1);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(control->backgroundImage->sprite, "bg_off");
    EXPECT_EQ(control->toggleImage->sprite, "toggle_off");
    // Blue is 1 in the off colour and 0 in the on colour, so one channel is enough to tell them
    // apart.
    EXPECT_EQ(control->text->color.b, 1.f);
    // The listener runs within this call, so language, sprites and colour can be checked without a
    // frame.
    toggle->SetIsOn(true);
    EXPECT_EQ(loc.language->Value(), Language::German);
    EXPECT_EQ(control->backgroundImage->sprite, "bg_on");
    EXPECT_EQ(control->toggleImage->sprite, "toggle_on");
    EXPECT_EQ(control->text->color.r, 1.f);
    // Moves the language away first. If turning off also wrote to the variable, the next check
    // would no longer find English.
    loc.language->SetValue(Language::English);
    toggle->SetIsOn(false);  // as its group would
    EXPECT_EQ(loc.language->Value(), Language::English);
    EXPECT_EQ(control->backgroundImage->sprite, "bg_off");
}

TEST_F(LocalizedTextsTest, LanguageButtonLabelsItselfAndAClickSetsTheLanguageAndClosesThePopup) {
    Ready();
    auto* popupState = MakeState<ui::UIStatePopup>("LanguagePopup");
    engine::SceneObject* viewObject = engine::NewObject("popup");
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<ui::UIBehaviour>();
    view->uiSystem = system;
    // The view is active only in this popup state, so opening and closing the popup enables and
    // disables the button inside it.
    view->activeStates = {popupState};
    engine::SceneObject* b = viewObject->CreateChild("German");
    auto* button = b->AddComponent<engine::Button>();
    auto* inner = b->AddComponent<engine::Image>();
    // The label is not handed to the entry, which finds it among its children.
    engine::Text* label = b->CreateChild("Label")->AddComponent<engine::Text>();
    auto* entry = b->AddComponent<UI_LanguageButton>();
    entry->localizationSystem = loc.system;
    entry->uiSystem = system;
    entry->language = loc.language;
    entry->localization = Language::German;
    entry->inner = inner;
    // Selected and deselected differ only in blue, 0 against 1, so the checks below read that
    // channel.
    entry->selectedColor_inner = {1, 1, 0, 1};
    entry->deselectedColor_inner = {1, 1, 1, 1};
    viewObject->SetActive(true);
    auto* main = MakeState<ui::UIState>("Main");
    // A main state comes first so that the popup opens on top of something and can close back to
    // it.
    system->ChangeState(main);
    system->ChangeState(popupState);
    Frames(2);
    // The key is "lang_" and the name in lower case. It leads to "Deutsch" in the English table,
    // where plain "german" would give "German".
    EXPECT_EQ(UI_LanguageButton::LabelKey(Language::German), "lang_german");
    EXPECT_EQ(label->text, "Deutsch");
    EXPECT_EQ(inner->color.b, 1.f);
    button->Press();
    EXPECT_EQ(loc.language->Value(), Language::German);
    EXPECT_EQ(system->CurrentPopupState(), emptyPopup);
    Frames(2);
    // German is now the stored language, so an entry still listening would have turned to its
    // selected colour, with blue at 0.
    EXPECT_EQ(inner->color.b, 1.f);  // the view closed: no longer following
    // The click listener has to go when the view closes, or reopening it would add a second one.
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

TEST_F(LocalizedTextsTest, LanguageDisplayShowsTheNameInTheCurrentLanguage) {
    Ready();
    engine::Text* text = MakeText("");
    auto* display = text->Owner()->AddComponent<UIText_VariableDisplay_Language>();
    display->localizationSystem = loc.system;
    display->variable = loc.language;
    display->context = "[{0}]";
    // Set before activation, so the first display already uses German: the key "german" gives
    // "Deutsch", which the context wraps in brackets.
    loc.language->SetValue(Language::German);
    text->Owner()->SetActive(true);
    EXPECT_EQ(text->text, "[Deutsch]");
    loc.language->SetValue(Language::Russian);
    Frames(1);
    EXPECT_EQ(text->text, "[russian]");  // the Russian table lacks the key: it shows
}

TEST_F(LocalizedTextsTest, LinksOpenThroughTheCheckedOpenerAndTextLinksReportTheirId) {
    std::vector<std::string> opened;
    // The opener is process-wide and this one refers to a local list, so the previous one must be
    // put back before the test ends.
    auto previous = ui::PlatformLinks::SetOpener([&](const std::string& a) { opened.push_back(a); });
    LinkOpener link;
    link.link = "https://www.vialmix.example/terms.html";
    EXPECT_TRUE(link.OpenLink());
    link.link = "http://www.vialmix.example/terms.html";
    // Only the scheme differs from the accepted link. The refusal shows in the result and in the
    // list, which still holds one entry.
    EXPECT_FALSE(link.OpenLink());
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.vialmix.example/terms.html"});
    ui::PlatformLinks::SetOpener(std::move(previous));

    engine::SceneObject* canvas = engine::NewObject("canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* o = canvas->CreateChild("text");
    o->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = 20;
    text->text = "<link=\"terms\">terms</link> apply";
    auto* opener = text->Owner()->AddComponent<TextLinkOpener>();
    std::vector<std::string> ids;
    // Only the address matters: with the target it identifies the listener. Being static, it stays
    // valid and unique for as long as the listener may exist.
    static constexpr char kTag = 0;
    opener->onLinkIntersected +=
        framework::Listener<const std::string&>::ForTarget(opener, &kTag, [&](const std::string& id) { ids.push_back(id); });
    EXPECT_TRUE(text->raycastTarget);
    // Draws once before the clicks so that the text has been laid out and positions can be matched
    // to words.
    engine::SceneRenderer::Main().Render();
    const engine::Rect r = o->GetComponent<engine::RectTransform>()->WorldRect();
    engine::PointerEventData click;
    click.position = {r.x + 5, r.y + r.height - 5};  // on "terms", the first word
    opener->OnPointerClick(click);
    // Takes about 10 units a character at font size 20. "terms " fills six of them, so 75 falls
    // within the second word, which lies outside the link and must report nothing.
    click.position = {r.x + 10 * 7 + 5, r.y + r.height - 5};  // on "apply"
    opener->OnPointerClick(click);
    EXPECT_EQ(ids, std::vector<std::string>{"terms"});
}

}  // namespace
}  // namespace services
