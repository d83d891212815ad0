/*
 * Builds a font table with default files under one folder, adds overrides for three language
 * codes, and checks which file each pairing of language and face resolves to.
 */
#include "engine/render/FontTable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FontTable, ResolvesByFullCodeThenBaseLanguageThenDefault) {
    FontTable t = FontTable::Default("/fonts");
    // Only the regular face is set for ja. ja_JP reaches it by dropping the region after an
    // underscore, just as pt-PT reaches pt across a hyphen.
    t.SetLanguage("ja", FontFace::Regular, "/fonts/ja.ttf");
    t.SetLanguage("pt-BR", FontFace::Bold, "/fonts/br-bold.ttf");
    t.SetLanguage("pt", FontFace::Bold, "/fonts/pt-bold.ttf");
    struct Case { const char* language; FontFace face; const char* file; };
    const Case cases[] = {
        {"en", FontFace::Regular, "/fonts/DejaVuSans.ttf"},
        {"en", FontFace::Bold, "/fonts/DejaVuSans-Bold.ttf"},
        {"ja", FontFace::Regular, "/fonts/ja.ttf"},
        {"ja_JP", FontFace::Regular, "/fonts/ja.ttf"},
        {"ja", FontFace::Bold, "/fonts/ja.ttf"},  // its own regular face: the default bold may lack its script
        {"en", FontFace::BoldItalic, "/fonts/DejaVuSans-Bold.ttf"},
        {"pt-BR", FontFace::Bold, "/fonts/br-bold.ttf"},
        {"pt-PT", FontFace::Bold, "/fonts/pt-bold.ttf"},
        {"", FontFace::Regular, "/fonts/DejaVuSans.ttf"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.Resolve(c.language, c.face), c.file) << c.language;
}

}  // namespace
}  // namespace engine
