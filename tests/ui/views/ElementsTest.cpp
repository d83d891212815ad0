/*
 * Checks small view elements against the variables and buttons they follow: text displays, a
 * toggle button, a state button and two bool reactions. Most tests wire an object while it is
 * inactive and then activate it, so the element finds its fields in place when it is enabled.
 * Later changes to a variable go through the dispatcher made in SetUp, so a test sets the value,
 * runs Frames(1) and only then expects the text, sprite or colour to have followed. Values read on
 * enabling and presses of a button take effect at once, without a frame.
 */
#include <gtest/gtest.h>

#include "engine/gui/Text.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/StringVariable.h"
#include "ui/UiTestSupport.h"
#include "ui/states/UIStateButton.h"
#include "ui/animation/UI_CustomFader.h"
#include "ui/views/BoolVariableReactions.h"
#include "ui/views/ButtonElement.h"
#include "ui/views/GenericElement.h"
#include "ui/views/UIText_VariableDisplay.h"
#include "ui/views/UIText_VariableDisplay_Generic.h"
#include "ui/views/UI_ToggleButton.h"

namespace ui {
namespace {

class ElementsTest : public testing::UiFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because the dispatcher below needs a scene to live in. The
        // reset precedes the new component, so this test does not start with dispatcher state from
        // an earlier one.
        UiFixture::SetUp();
        framework::Dispatcher::ResetForTests();
        engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
    }
    void TearDown() override {
        UiFixture::TearDown();
        framework::Dispatcher::ResetForTests();
    }
    // Returns the display with the Text on its own object, and leaves that object inactive. The
    // caller sets variable and context first and then activates display->Owner(), which is when
    // the first text is written.
    template <class D>
    std::pair<D*, engine::Text*> Display(const std::string& name) {
        engine::SceneObject* o = engine::NewObject(name);
        o->SetActive(false);
        auto* text = o->AddComponent<engine::Text>();
        return {o->AddComponent<D>(), text};
    }
};

// Adds nothing to GenericElement, so the test below sees the base's own lookup at work with
// engine::Text as the wanted component.
class TextHolder : public GenericElement<engine::Text> {
    using Base = GenericElement<engine::Text>;
    VIALMIX_TYPE(TextHolder, Base)
};

TEST_F(ElementsTest, GenericElementTakesItsOwnObjectsComponentWhenItWakes) {
    engine::SceneObject* withText = engine::NewObject("Label");
    withText->SetActive(false);
    auto* text = withText->AddComponent<engine::Text>();
    auto* holder = withText->AddComponent<TextHolder>();
    EXPECT_EQ(holder->TargetElement(), nullptr) << "taken when it wakes";
    withText->SetActive(true);
    EXPECT_EQ(holder->TargetElement(), text);

    engine::SceneObject* parent = engine::NewObject("Parent");
    parent->CreateChild("Child")->AddComponent<engine::Text>();
    // The parent is active, so the holder has already woken when AddComponent returns. The null
    // therefore means that the lookup stays on its own object, not that it has yet to run.
    EXPECT_EQ(parent->AddComponent<TextHolder>()->TargetElement(), nullptr) << "a child's component is not its own";

    // The image fader is such an element: it fades the image on its own object.
    engine::SceneObject* icon = engine::NewObject("Icon");
    auto* image = icon->AddComponent<engine::Image>();
    EXPECT_EQ(icon->AddComponent<UI_CustomFader>()->TargetElement(), image);
}

TEST_F(ElementsTest, IntDisplayContexts) {
    auto* coins = Assets().Create<framework::IntVariable>("coins");
    coins->SetValue(42);
    // An empty context shows the bare number, and {0} is replaced by it, with D4 padding 42 to
    // 0042. A context without a usable {0}, such as an unclosed brace or the index 1, is shown as
    // it stands.
    struct Case {
        std::string context;
        std::string shown;
    } cases[] = {
        {"", "42"}, {"x{0}", "x42"}, {"Coins", "Coins"}, {"{0", "{0"}, {"{1} left", "{1} left"}, {"{0:D4}", "0042"},
    };
    for (const auto& c : cases) {
        auto [display, text] = Display<UIText_VariableDisplay_Int>("d");
        display->variable = coins;
        display->context = c.context;
        // No frame runs in this loop, so the text must come from the value read on enabling and
        // not from a change callback.
        display->Owner()->SetActive(true);
        EXPECT_EQ(text->text, c.shown) << c.context;
    }
}

TEST_F(ElementsTest, DisplayFollowsChangesAndShowsCurrentValueOnEnable) {
    auto* name = Assets().Create<framework::StringVariable>("name");
    auto [display, text] = Display<UIText_VariableDisplay_String>("d");
    display->variable = name;
    display->Owner()->SetActive(true);
    name->SetValue("Ana");
    EXPECT_EQ(text->text, "");  // change callbacks come at the next drain
    Frames(1);
    EXPECT_EQ(text->text, "Ana");
    display->Owner()->SetActive(false);
    // Changed while the display is off: the next frame leaves "Ana" in place, and "Bo" appears on
    // enabling with no frame in between.
    name->SetValue("Bo");
    Frames(1);
    EXPECT_EQ(text->text, "Ana");
    display->Owner()->SetActive(true);
    EXPECT_EQ(text->text, "Bo");
}

TEST_F(ElementsTest, GenericDisplayCases) {
    using TC = services::LocalizationSystem::TextCase;
    auto* value = Assets().Create<framework::StringVariable>("v");
    struct Case {
        std::string value;
        TC textCase;
        std::string context;
        std::string shown;
    } cases[] = {
        {"hello big world", TC::TitleCase, "", "Hello Big World"},
        {"hello", TC::UPPERCASE, "[{0}]", "[HELLO]"},
        {"Hello", TC::lowercase, "", "hello"},
        {"hello", TC::Capitalized, "", "Hello"},
        {"", TC::Capitalized, "", ""},
        {"", TC::Capitalized, "{0", "{0"},
    };
    for (const auto& c : cases) {
        value->SetValue(c.value);
        auto [display, text] = Display<UIText_VariableDisplay_Generic>("g");
        display->variable = value;
        display->textCase = c.textCase;
        display->context = c.context;
        // The empty values are the edge here: Capitalized has no first letter to raise, and the
        // unclosed "{0" must come out unchanged. Neither may throw while the object is being
        // activated.
        EXPECT_NO_THROW(display->Owner()->SetActive(true));
        EXPECT_EQ(text->text, c.shown) << c.value << " / " << c.context;
    }
}

// Counts its calls rather than setting a flag, so a press answered twice by a doubled listener
// would show.
class CountingButton : public ButtonElement {
    VIALMIX_TYPE(CountingButton, ButtonElement)
public:
    int clicks = 0;
    void OnButtonClick() override { ++clicks; }
};

// Switched off and on as a scrolled row is, it keeps one listener on its
// button and answers only while on; destroyed, it stops listening.
TEST_F(ElementsTest, AButtonElementAnswersOnlyWhileOnAndKeepsOneListener) {
    engine::SceneObject* o = engine::NewObject("row");
    // The button is on an object of its own, so it outlives the row and its listener count can
    // still be read after o is destroyed.
    auto* button = engine::NewObject("button")->AddComponent<engine::Button>();
    auto* element = o->AddComponent<CountingButton>();
    element->SetButton(button);
    Frames(1);
    // Each round presses once while off and once while on. Only the second counts, so three rounds
    // give 3 clicks; a listener added again on each enable would give more.
    for (int i = 0; i < 3; ++i) {
        element->SetEnabled(false);
        button->Press();
        element->SetEnabled(true);
        button->Press();
    }
    EXPECT_EQ(element->clicks, 3);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    o->Destroy();
    Frames(1);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

TEST_F(ElementsTest, ToggleButtonTwoClicksInOneFrameEndWhereStarted) {
    auto* sound = Assets().Create<framework::BoolVariable>("sound");
    sound->SetValue(true);
    // Delivers the change to true before the toggle exists, so the checks below see only changes
    // made through the button.
    Frames(1);
    engine::SceneObject* o = engine::NewObject("toggle");
    o->SetActive(false);
    auto* button = o->AddComponent<engine::Button>();
    auto* icon = o->AddComponent<engine::Image>();
    auto* toggle = o->AddComponent<UI_ToggleButton>();
    toggle->variable = sound;
    toggle->iconImage = icon;
    // The first sprite goes with true and the second with false, so the icon starts as "on".
    toggle->iconSprites = {"on", "off"};
    o->SetActive(true);
    EXPECT_EQ(icon->sprite, "on");
    button->Press();
    EXPECT_FALSE(sound->Value());
    EXPECT_EQ(icon->sprite, "on");  // follows at the next drain
    Frames(1);
    EXPECT_EQ(icon->sprite, "off");
    // The value goes from false to true and back before the drain, so the icon, which follows the
    // value, is still "off" after the frame.
    button->Press();
    button->Press();
    Frames(1);
    EXPECT_FALSE(sound->Value());
    EXPECT_EQ(icon->sprite, "off");
    o->SetActive(false);
    button->Press();  // not listening while disabled (and the button is inactive)
    EXPECT_FALSE(sound->Value());
}

TEST_F(ElementsTest, StateButtonAndBoolReactions) {
    auto* screen = MakeState<UIState>("Shop");
    engine::SceneObject* o = engine::NewObject("go");
    auto* child = o->CreateChild("button");
    auto* button = child->AddComponent<engine::Button>();
    // No button is assigned: it sits on the child, and the press below must still reach this
    // component. Switching it off and on first shows that it listens again after being disabled.
    auto* stateButton = o->AddComponent<UIStateButton>();
    stateButton->state = screen;
    stateButton->SetEnabled(false);
    stateButton->SetEnabled(true);
    button->Press();
    EXPECT_EQ(system->CurrentState(), screen);

    auto* flag = Assets().Create<framework::BoolVariable>("flag");
    engine::SceneObject* img = engine::NewObject("img");
    auto* image = img->AddComponent<engine::Image>();
    img->SetActive(false);
    // Both reactions follow the same flag, but only this one is inverted. False gives the image
    // alpha 1 and leaves the other object inactive; true gives alpha 0 and activates the object.
    auto* enabler = img->AddComponent<BoolVariable_ImageEnabler>();
    enabler->variable = flag;
    enabler->invert = true;
    enabler->targetImage = image;
    engine::SceneObject* shown = engine::NewObject("shown");
    auto* toggler = img->AddComponent<BoolVariable_ObjectToggler>();
    toggler->variable = flag;
    toggler->object = shown;
    img->SetActive(true);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);  // invert: shown while false
    EXPECT_FALSE(shown->ActiveSelf());
    flag->SetValue(true);
    Frames(1);
    // The frame above delivers the change, and this quarter second gives the alpha time to settle
    // at its end value.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    EXPECT_TRUE(shown->ActiveSelf());
}

}  // namespace
}  // namespace ui
