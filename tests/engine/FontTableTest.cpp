/*
 * Fills one table with a few language entries and checks which file each pair of language code and
 * style resolves to.
 */
#include "engine/FontTable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FontTable, ResolvesByFullCodeThenBaseLanguageThenDefault) {
    FontTable t = FontTable::Default("/fonts");
    t.SetLanguage("ja", FontStyle::Regular, "/fonts/ja.ttf");
    t.SetLanguage("pt-BR", FontStyle::Bold, "/fonts/br-bold.ttf");
    t.SetLanguage("pt", FontStyle::Bold, "/fonts/pt-bold.ttf");
    struct Case { const char* language; FontStyle style; const char* file; };
    // The style is kept at every step: bold pt-PT falls back to bold pt, and bold ja goes to the
    // default bold, not to its own regular file. An underscore separates the region just as a
    // hyphen does.
    const Case cases[] = {
        {"en", FontStyle::Regular, "/fonts/DejaVuSans.ttf"},
        {"en", FontStyle::Bold, "/fonts/DejaVuSans-Bold.ttf"},
        {"ja", FontStyle::Regular, "/fonts/ja.ttf"},
        {"ja_JP", FontStyle::Regular, "/fonts/ja.ttf"},
        {"ja", FontStyle::Bold, "/fonts/DejaVuSans-Bold.ttf"},  // no bold of its own: the default bold
        {"pt-BR", FontStyle::Bold, "/fonts/br-bold.ttf"},
        {"pt-PT", FontStyle::Bold, "/fonts/pt-bold.ttf"},
        {"", FontStyle::Regular, "/fonts/DejaVuSans.ttf"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.Resolve(c.language, c.style), c.file) << c.language;
}

}  // namespace
}  // namespace engine
