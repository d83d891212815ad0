// Link spans in texts: what shows, which spans are kept, and which link a
// screen point on the drawn text falls on.

#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/gui/Text.h"
#include "engine/stage/SceneRenderer.h"

namespace {

using engine::Vec2;

// Shared set-up for the link tests. Drawn text has its first line at y 986..1010 and its second at
// y 962..986, and character i of a line covers x from 440 + 10 * i.
class TextLinkTest : public uitest::UiFixture {
protected:
    // A 200 x 100 text at the screen's centre (x 440..640, y 910..1010), 10
    // pixels per character at size 20 and 24 per line, upper left.
    engine::Text* MakeText(const std::string& content) {
        auto* canvas = MakeCanvas("c");
        auto* rt = Element(canvas->Owner(), "t", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {200, 100});
        auto* text = rt->Owner()->AddComponent<engine::Text>();
        text->fontSize = 20;
        text->text = content;
        // LinkAt answers for the text as drawn, so a frame is rendered before a test asks for
        // points.
        renderer_.Render();
        return text;
    }
    engine::SceneRenderer renderer_;
};

TEST_F(TextLinkTest, LinkTagsLeaveTheirWordsAndRememberTheSpans) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
        // Each link is its id with a start and an end in the shown text, the end being one past
        // the last character. In "go shop now!" the link's eight characters run from 3 to 11.
        std::vector<std::pair<std::string, std::pair<int, int>>> links;
    };
    const std::vector<Case> cases = {
        {"no link", "plain text", "plain text", {}},
        {"one link", "go <link=\"shop\">shop now</link>!", "go shop now!", {{"shop", {3, 11}}}},
        {"two links", "<link=\"a\">x</link> and <link=\"b\">yy</link>", "x and yy", {{"a", {0, 1}}, {"b", {6, 8}}}},
        {"unclosed tag shows as written", "see <link=\"a\">this", "see <link=\"a\">this", {}},
        {"id without its quote shows as written", "see <link=\"a>this</link>", "see <link=\"a>this</link>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading the tags needs neither a scene object nor a render, so a bare Text is enough.
        engine::Text text;
        text.text = c.text;
        EXPECT_EQ(text.ShownText(), c.shown);
        std::vector<std::pair<std::string, std::pair<int, int>>> got;
        for (const auto& l : text.Links()) got.push_back({l.id, {l.start, l.end}});
        EXPECT_EQ(got, c.links);
    }
}

TEST_F(TextLinkTest, LinkAtFindsTheLinkUnderAPointOfTheDrawnText) {
    engine::Text* text = MakeText("go <link=\"shop\">shop now</link>!\nnext <link=\"faq\">faq</link>");
    struct Case {
        const char* name;
        Vec2 point;
        std::string id;
    };
    // "shop now" covers x 470..550 on the first line and "faq" x 490..520 on the second. The point
    // at y 930 is still inside the text's rectangle but under both lines, so being in the
    // rectangle is not enough for a hit.
    const std::vector<Case> cases = {
        {"before the link", {445, 1000}, ""},
        {"first character of the link", {475, 1000}, "shop"},
        {"last character of the link", {545, 1000}, "shop"},
        {"just after the link", {555, 1000}, ""},
        {"second line's link", {495, 975}, "faq"},
        {"second line before its link", {445, 975}, ""},
        {"below every line", {475, 930}, ""},
        {"left of the text", {430, 1000}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text->LinkAt(c.point), c.id);
    }
    // The drawn text carries no tags.
    const auto& list = renderer_.LastDrawList();
    const auto cmds = list.From(text);
    // Two lines and two links still make a single draw command.
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0]->text, "go shop now!\nnext faq");
}

TEST_F(TextLinkTest, AHiddenTextHasNoLinkUnderAnyPoint) {
    engine::Text* text = MakeText("<link=\"a\">abc</link>");
    // The same point finds the link first, so the empty answer below comes from the text being
    // disabled.
    EXPECT_EQ(text->LinkAt({445, 1000}), "a");
    text->SetEnabled(false);
    renderer_.Render();
    EXPECT_EQ(text->LinkAt({445, 1000}), "");
}

}  // namespace
