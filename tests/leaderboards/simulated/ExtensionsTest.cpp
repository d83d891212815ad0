// Names cut to their text element, with the headless measurer's fixed
// advance (half the font size a character: 5 units at size 10).

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "leaderboards/simulated/Extensions.h"

namespace leaderboards {
namespace {

TEST(Extensions, NamesAreCutToTheirElementWithOneDot) {
    engine::Engine::Reset();
    engine::Engine::Current().Scenes().CreateScene("start");
    struct Case {
        const char* name;
        float width;
        const char* shown;
    };
    const Case cases[] = {
        {"", 30, ""},                          // no name: empty
        {"abc", 30, "abc"},                    // fits
        {"abcdef", 30, "abcdef"},              // fits exactly
        {"abcdefg", 30, "abcde."},             // the prefix that fits with its "."
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4", 30, "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6."},  // code points, not bytes
        {"abcdef", 3, "."},                    // narrower than the "."
        {"<b>x</b>", 100, "<b>x</b>"},         // as typed, mark-up off
    };
    engine::SceneObject* o = engine::NewObject("Name");
    auto* rect = o->AddComponent<engine::RectTransform>();
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = 10.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {c.width, 40.f});
        text->text = "old";
        text->richText = true;
        Extensions::SetName(c.name, text);
        EXPECT_EQ(text->text, c.shown);
        EXPECT_FALSE(text->richText);
    }
    EXPECT_FLOAT_EQ(Extensions::TextWidthApproximation("\xC3\xA4" "b", text->font, 10.f, engine::FontStyle::Normal), 10.f);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace leaderboards
