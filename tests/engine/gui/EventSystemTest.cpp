/*
 * Drives the UI event system with injected pointer, text and key input and checks which component
 * reacts. Pointer input goes into the headless backend and is handled when a frame runs, so a test
 * injects, calls Frame and then looks at the effects. Buttons log their names into one shared
 * list, whose order shows who was hit and when. Elements are placed from the screen centre at
 * (540, 960) with y pointing up, so an offset of (0, 600) is tapped at (540, 1560).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestSupport.h"
#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/InputField.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Toggle.h"

namespace {

using engine::Button;
using engine::Vec2;

class EventSystemTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        events_ = Root("events")->AddComponent<engine::EventSystem>();
    }
    // A button image centred at `pos` that logs its clicks as `name`.
    Button* ButtonAt(engine::SceneObject* parent, std::string name, Vec2 pos, Vec2 size = {200, 200}) {
        // The button sits on the same object as its image, and the image is what a tap hits:
        // turning off its raycastTarget lets the tap fall through to what lies below.
        engine::Image* img = ImageAt(parent, name, pos, size);
        auto* b = img->Owner()->AddComponent<Button>();
        // The name is captured by value because the listener runs long after this call has
        // returned.
        b->onClick.AddListener([this, name] { clicks_.push_back(name); });
        return b;
    }
    // A tap at the screen point, delivered through the backend and a frame.
    void Tap(Vec2 p) {
        // Press and release are both queued before the one frame, so a whole click has to come out
        // of a single Frame call.
        engine_->Headless()->InjectPointerDown(p.x, p.y);
        engine_->Headless()->InjectPointerUp(p.x, p.y);
        Frame();
    }
    engine::EventSystem* events_ = nullptr;
    std::vector<std::string> clicks_;
};

// Two 200 x 200 buttons lie over each other at the screen centre, on canvases with sorting orders
// 0 and 5. Each row changes one thing about the upper one. An expected "low" means the tap fell
// through; an empty list means the upper button took it without a click.
TEST_F(EventSystemTest, HitTestingFollowsSortingGroupsAndInteractable) {
    struct Case {
        const char* name;
        std::function<void(Button* low, Button* high)> arrange;
        std::vector<std::string> expected;
    };
    // The non-interactable group is added to the button's parent, so that row also covers a
    // setting inherited from an ancestor, while the group that blocks nothing sits on the button
    // itself.
    const std::vector<Case> cases = {
        {"higher sorting order wins", [](Button*, Button*) {}, {"high"}},
        {"group that blocks nothing lets the tap through",
         [](Button*, Button* high) { high->Owner()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, {"low"}},
        {"non-interactable button swallows the tap", [](Button*, Button* high) { high->interactable = false; }, {}},
        {"non-interactable group swallows the tap",
         [](Button*, Button* high) { high->Owner()->Parent()->AddComponent<engine::CanvasGroup>()->interactable = false; }, {}},
        {"disabled raycaster passes input down",
         [](Button*, Button* high) { high->Owner()->Parent()->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false); },
         {"low"}},
        {"non-target graphic is transparent to taps",
         [](Button*, Button* high) { high->GetComponent<engine::Image>()->raycastTarget = false; }, {"low"}},
        {"inactive button is gone", [](Button*, Button* high) { high->Owner()->SetActive(false); }, {"low"}},
        {"parked content is off screen",
         [](Button*, Button* high) { high->Owner()->transform.x = 10000.f, high->Owner()->transform.y = 10000.f; }, {"low"}},
    };
    for (const Case& c : cases) {
        clicks_.clear();
        auto* low = MakeCanvas("low", 0);
        auto* high = MakeCanvas("high", 5);
        // Made after the low one so enable order does not explain the result.
        Button* lowButton = ButtonAt(low->Owner(), "low", {0, 0});
        Button* highButton = ButtonAt(high->Owner(), "high", {0, 0});
        c.arrange(lowButton, highButton);
        Tap({540, 960});
        EXPECT_EQ(clicks_, c.expected) << c.name;
        // Both canvases go before the next row builds its own pair at the same spot; left alive,
        // they could take its tap.
        low->Owner()->Destroy();
        high->Owner()->Destroy();
        Frame();
    }
}

TEST_F(EventSystemTest, LaterSiblingIsOnTopAndMasksClipHits) {
    auto* canvas = MakeCanvas("c");
    ButtonAt(canvas->Owner(), "under", {0, 0});
    // This one covers x 490..690 and the first 440..640, so both lie under the tap at 540.
    ButtonAt(canvas->Owner(), "over", {50, 0});
    Tap({540, 960});
    Tap({440 + 5, 960});  // only "under" covers x 440..490
    EXPECT_EQ(clicks_, (std::vector<std::string>{"over", "under"}));

    clicks_.clear();
    // The mask covers x 490..590 and y 1410..1510, clear of the two buttons above. Its child
    // button is 400 wide, x 340..740, so a tap at x 690 is inside the button's own rectangle and
    // only the mask can reject it.
    auto* mask = Element(canvas->Owner(), "mask", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 500}, {100, 100});
    mask->Owner()->AddComponent<engine::RectMask2D>();
    ButtonAt(mask->Owner(), "masked", {0, 0}, {400, 100});
    Tap({540 + 150, 1460});  // on the button but outside the mask
    Tap({540 + 20, 1460});
    EXPECT_EQ(clicks_, (std::vector<std::string>{"masked"}));
}

TEST_F(EventSystemTest, ButtonListenersRunPersistentFirstAndDragCancelsClick) {
    auto* canvas = MakeCanvas("c");
    Button* b = ButtonAt(canvas->Owner(), "run-time", {0, 0});
    // Added after the run-time listener on purpose: the expected order shows that persistent ones
    // run first whatever the order of adding.
    b->onClick.AddPersistentListener([this] { clicks_.push_back("persistent"); });
    Tap({540, 960});
    EXPECT_EQ(clicks_, (std::vector<std::string>{"persistent", "run-time"}));
    // Drops the run-time listeners only; the persistent one still answers the next tap.
    b->onClick.RemoveAllListeners();
    clicks_.clear();
    Tap({540, 960});
    EXPECT_EQ(clicks_, (std::vector<std::string>{"persistent"}));

    // Press, slide off and release elsewhere: no click.
    clicks_.clear();
    engine_->Headless()->InjectPointerDown(540, 960);
    // The button ends at x 640, so the pointer is well outside it when released.
    engine_->Headless()->InjectPointerMove(900, 960);
    engine_->Headless()->InjectPointerUp(900, 960);
    Frame();
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(EventSystemTest, ToggleSliderAndInputFieldTakePointerAndText) {
    auto* canvas = MakeCanvas("c");
    // Made before the toggle's image, the check is the earlier sibling and lies beneath it, so it
    // does not catch the taps at their common centre.
    engine::Image* check = ImageAt(canvas->Owner(), "check", {0, 600}, {10, 10});
    auto* toggle = ImageAt(canvas->Owner(), "toggle", {0, 600}, {100, 100})->Owner()->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    Tap({540, 1560});
    Tap({540, 1560});
    // The toggle starts switched on, so the first tap reports false and the second true, which
    // leaves the check graphic enabled.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_TRUE(check->Enabled());

    auto* slider = ImageAt(canvas->Owner(), "slider", {0, 0}, {400, 40})->Owner()->AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    auto* fill = Element(slider->Owner(), "fill", {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    slider->fillRect = fill;
    // Starts outside the slider's range of 0 to 10, so a matching value later proves that the
    // listener ran.
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    engine_->Headless()->InjectPointerDown(340 + 88, 960);  // 2.2 rounds to 2
    Frame();
    EXPECT_FLOAT_EQ(last, 2.f);
    // The slider spans x 340..740, so this is 390 / 400 of the way: 9.75, rounded to 10.
    engine_->Headless()->InjectPointerMove(340 + 390, 960);
    engine_->Headless()->InjectPointerUp(340 + 390, 960);
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 10.f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.f);

    auto* field = ImageAt(canvas->Owner(), "field", {0, -600}, {400, 80})->Owner()->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    // The limit counts the characters that are kept, the minus sign among them.
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    field->InsertText("12");
    EXPECT_EQ(field->GetText(), "");  // not focused yet
    Tap({540, 360});
    EXPECT_TRUE(field->IsFocused());
    // The letter and the point are dropped, leaving -12345, and the limit of four cuts that to
    // -123.
    field->InsertText("-1a2.345");
    EXPECT_EQ(field->GetText(), "-123");
    Tap({100, 100});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "-123");
}

// Return ends a one-line edit; in a multi-line field it types a line break,
// and only a multi-line field keeps the breaks of a text set or typed.
TEST_F(EventSystemTest, OnlyAMultiLineFieldTakesLineBreaks) {
    for (bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "multi-line" : "one line");
        auto* field = engine::NewObject("field")->AddComponent<engine::InputField>();
        // Set before the text, because line breaks are filtered out when the text is set.
        field->multiLine = multiLine;
        // The carriage return and the tab go in both modes; the line feed stays only in a
        // multi-line field. Setting text needs no focus, unlike InsertText.
        field->SetText("a\nb\r\tc");
        EXPECT_EQ(field->GetText(), multiLine ? "a\nbc" : "abc");
        field->ActivateInputField();
        ASSERT_TRUE(field->IsFocused());
        field->Submit();
        EXPECT_EQ(field->IsFocused(), multiLine);
        EXPECT_EQ(field->GetText(), multiLine ? "a\nbc\n" : "abc");
        // The multi-line field still has the focus after Submit, so it is released here before the
        // next pass makes another field.
        field->DeactivateInputField();
    }
}

TEST_F(EventSystemTest, BackKeyReachesSubscribers) {
    int backs = 0;
    events_->onBackKey.Add([&] { ++backs; });
    Frame();
    engine_->Headless()->InjectBackKey();
    Frame();
    // A second frame without a new key shows that one press is reported once and not again on
    // later frames.
    Frame();
    EXPECT_EQ(backs, 1);
}

}  // namespace
