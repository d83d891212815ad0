// The floating screen message and the laid-out text operations.

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/gui/Text.h"
#include "ui/UiTestSupport.h"
#include "ui/menus/ScreenMessage.h"
#include "ui/menus/ScreenMessageReferencer.h"
#include "ui/menus/UITextExtensions.h"
#include "ui/menus/UI_FirstAdOnboardingTarget.h"

namespace ui {
namespace {

// A message asset with known numbers and a parent holding an inactive template. The referencer
// links the two when the parent is enabled, after which ShowMessage puts an active copy of the
// template under the parent.
class ScreenMessageTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        message = Assets().Create<ScreenMessage>("ScreenMessage");
        message->movingTime = 2.f;
        message->fadePercent = 0.25f;
        message->startAlpha = 0.9f;
        message->endAlpha = 0.6f;
        message->movingSize = 100.f;
        // Upwards by 100 from -50, so the drift ends at 50; the position checks use these two ends
        // as bounds.
        message->direction = {0.f, 1.f, 0.f};
        message->startPosition = {0.f, -50.f, 0.f};
        message->color = {0.2f, 0.4f, 0.6f, 0.3f};
        message->fontSize = 40;
        parent = engine::NewObject("Messages");
        parent->SetActive(false);
        parent->AddComponent<engine::RectTransform>();
        engine::SceneObject* look = parent->CreateChild("Template");
        look->AddComponent<engine::RectTransform>();
        look->AddComponent<engine::Text>()->font = "bold";
        look->SetActive(false);
        parent->AddComponent<ScreenMessageReferencer>()->screenMessage = message;
        parent->SetActive(true);
    }
    // Finds the message on screen. It carries the template's name, so the two are told apart by
    // the template being inactive. A message already marked for destruction can stay in the tree
    // until the frame ends and is passed over.
    engine::Text* Shown() const {
        for (engine::Text* t : parent->GetComponentsInChildren<engine::Text>(false))
            if (t->Owner()->Name() == "Template" && t->Owner()->ActiveSelf() && !t->Owner()->IsDestroyPending()) return t;
        return nullptr;
    }

    ScreenMessage* message = nullptr;
    engine::SceneObject* parent = nullptr;
};

// fadePercent 0.25 of 2 s: the first fade ends at 1.5 s, the message is gone at 2 s.
TEST_F(ScreenMessageTest, FadesToEndAlphaThenOutAndIsDestroyedAtItsEnd) {
    message->ShowMessage("Saved");
    engine::Text* t = Shown();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "Saved");
    EXPECT_EQ(t->font, "bold");
    EXPECT_EQ(t->fontSize, 40.f);
    EXPECT_FLOAT_EQ(t->color.r, 0.2f);
    EXPECT_FLOAT_EQ(t->color.a, 0.9f);  // startAlpha, not the colour's own
    EXPECT_FLOAT_EQ(t->GetComponent<engine::RectTransform>()->LocalPosition().y, -50.f);
    // At 60 frames a second, 87 frames are 1.45 s. An even fade from 0.9 to 0.6 over 1.5 s would
    // stand at 0.61 here, inside the tolerance.
    Frames(87);  // 1.45 s: the first fade all but done, the drift on its way up
    ASSERT_EQ(Shown(), t);
    EXPECT_NEAR(t->color.a, 0.6f, 0.03f);
    const float y = t->GetComponent<engine::RectTransform>()->LocalPosition().y;
    EXPECT_GT(y, -50.f);
    EXPECT_LT(y, 50.f);
    // 105 frames in total. The bounds around the middle value 0.3 are wide, so the check does not
    // depend on the shape of the fade.
    Frames(18);  // 1.75 s: half way down to 0
    ASSERT_EQ(Shown(), t);
    EXPECT_GT(t->color.a, 0.05f);
    EXPECT_LT(t->color.a, 0.55f);
    Frames(16);  // past 2 s
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(ScreenMessageTest, GivenColourAndSizeWinAndRedIsRed) {
    message->ShowMessage("a", engine::Color{0.f, 1.f, 0.f, 1.f}, 70);
    engine::Text* t = Shown();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->fontSize, 70.f);
    EXPECT_FLOAT_EQ(t->color.g, 1.f);
    // The alpha of a given colour is replaced as well: 1 was passed in, and startAlpha is what
    // shows.
    EXPECT_FLOAT_EQ(t->color.a, 0.9f);
    // The first message is removed so that Shown() cannot return it in place of the red one.
    t->Owner()->Destroy();
    Frames(1);
    message->ShowRedMessage("b");
    t = Shown();
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->color.r, 1.f);
    EXPECT_FLOAT_EQ(t->color.g, 0.f);
    EXPECT_EQ(t->fontSize, 40.f);
}

TEST(UITextExtensions, ReversesTheWordsOfEveryLine) {
    const struct {
        const char* line;
        const char* reversed;
    } cases[] = {
        {"a b c", "c b a"},
        {"a  b", "b  a"},  // the empty piece keeps its place
        {"one", "one"},
        {"a b ", " b a"},
    };
    // The line is split at each single space and the pieces are put back in reverse. "a b " has an
    // empty last piece, which moves to the front and gives the leading space.
    for (const auto& c : cases) EXPECT_EQ(UITextExtensions::ReverseWords(c.line), c.reversed) << c.line;
}

TEST(UITextExtensions, LinesOfTheLayoutAndArabicize) {
    engine::Engine::Reset();
    engine::Engine::Current().Scenes().CreateScene("main");
    engine::SceneObject* o = engine::NewObject("Text");
    // 2000 units are ample for these few letters at size 20, so no line wraps by itself and the
    // only break is the one in the text. That break stays at the end of its line in the result.
    o->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {2000, 400});
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = 20.f;
    text->text = "a b c\nd e";
    EXPECT_EQ(UITextExtensions::GetLinesData(*text), (std::vector<std::string>{"a b c\n", "d e"}));
    text->text = "a b c";
    UITextExtensions::Arabicize(*text);
    EXPECT_EQ(text->text, "c b a");
    engine::Engine::Reset();
}

TEST(UI_FirstAdOnboardingTarget, ActionRaisesItsCallback) {
    engine::Engine::Reset();
    engine::Engine::Current().Scenes().CreateScene("main");
    auto* target = engine::NewObject("Target")->AddComponent<UI_FirstAdOnboardingTarget>();
    // Runs before a listener is added, so it must not be counted later: the total is 1, not 2.
    target->Action();  // nothing set: nothing happens
    int raised = 0;
    target->onAction += framework::Listener<>([&raised] { ++raised; });
    // Called through the base type, the way code that knows only the general target would do it,
    // to show that the override is reached.
    gameplay::OnboardingTarget* asTarget = target;
    asTarget->Action();
    EXPECT_EQ(raised, 1);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace ui
