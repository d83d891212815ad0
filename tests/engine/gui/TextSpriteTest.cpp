// Inline sprite tags in texts: only a text that turns them on reads them; a
// sprite is laid out one font size wide, its line is drawn in pieces around
// it, and the sprite itself is drawn as an image where the tag stood.

#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/gui/Text.h"
#include "engine/stage/SceneRenderer.h"

namespace {

using engine::DrawKind;

class TextSpriteTest : public uitest::UiFixture {
protected:
    // A 400 x 100 text at the screen's centre (x 340..740), 10 pixels per
    // character at size 20, 24 per line, upper left.
    engine::Text* MakeText(const std::string& content, bool tags) {
        auto* canvas = MakeCanvas("c");
        auto* rt = Element(canvas->Owner(), "t", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 100});
        auto* text = rt->Owner()->AddComponent<engine::Text>();
        text->fontSize = 20;
        text->spriteTags = tags;
        text->text = content;
        renderer_.Render();
        return text;
    }
    engine::SceneRenderer renderer_;
};

TEST_F(TextSpriteTest, OnlyTextsThatAskReadSpriteTags) {
    const std::string m(1, engine::Text::kSpriteMark);
    struct Case {
        const char* name;
        std::string text;
        bool tags;
        std::string shown;
        std::vector<std::string> sprites;
    };
    const std::vector<Case> cases = {
        {"off by default", "<sprite name=\"coin\">250", false, "<sprite name=\"coin\">250", {}},
        {"a price", "<sprite name=\"coin\">250", true, m + "250", {"coin"}},
        {"two sprites", "a<sprite name=\"coin\">b<sprite name=\"star\">", true, "a" + m + "b" + m, {"coin", "star"}},
        {"unclosed tag shows as written", "<sprite name=\"coin250", true, "<sprite name=\"coin250", {}},
        {"empty name shows as written", "<sprite name=\"\">9", true, "<sprite name=\"\">9", {}},
        {"with a link", "<link=\"x\"><sprite name=\"coin\">5</link>", true, m + "5", {"coin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Text text;
        text.spriteTags = c.tags;
        text.text = c.text;
        EXPECT_EQ(text.ShownText(), c.shown);
        EXPECT_EQ(text.Sprites(), c.sprites);
    }
}

TEST_F(TextSpriteTest, ASpriteTakesOneFontSizeAndIsDrawnWhereItsTagStood) {
    engine::Text* text = MakeText("x<sprite name=\"coin\">250", true);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 10.f + 20.f + 30.f);
    const auto commands = renderer_.LastDrawList().From(text);
    ASSERT_EQ(commands.size(), 2u);
    const engine::DrawCommand& words = *commands[0];
    ASSERT_EQ(words.kind, DrawKind::Text);
    ASSERT_EQ(words.lines.size(), 2u) << "the line in two pieces around the sprite";
    EXPECT_EQ(words.text.substr(words.lines[0].start, words.lines[0].length), "x");
    EXPECT_EQ(words.text.substr(words.lines[1].start, words.lines[1].length), "250");
    EXPECT_FLOAT_EQ(words.lines[0].origin.x, 340.f);
    EXPECT_FLOAT_EQ(words.lines[1].origin.x, 340.f + 10.f + 20.f);
    const engine::DrawCommand& coin = *commands[1];
    ASSERT_EQ(coin.kind, DrawKind::Image);
    EXPECT_EQ(coin.texture, "coin");
    EXPECT_FLOAT_EQ(coin.quad[0].x, 350.f);
    EXPECT_FLOAT_EQ(coin.quad[1].x - coin.quad[0].x, 20.f);
    EXPECT_FLOAT_EQ(coin.quad[3].y - coin.quad[0].y, 20.f);
    // Centred on the line box: 24 high at the text's top (y 1010 down to 986).
    EXPECT_FLOAT_EQ(coin.quad[0].y, 986.f + 2.f);

    text->spriteTags = false;
    renderer_.Render();
    ASSERT_EQ(renderer_.LastDrawList().From(text).size(), 1u) << "switched off: the tag shows as written";
}

}  // namespace
