/*
 * Resolves a language and style to a font file path. The setters fill two maps keyed by style
 * name, and Resolve searches them from specific to general: full code, base code, the style's
 * default, then the regular default.
 */
#include "engine/FontTable.h"

namespace engine {

namespace {
const char* Key(FontStyle style) { return style == FontStyle::Bold ? "bold" : "regular"; }
}  // namespace

FontTable FontTable::Default(std::string folder) {
    FontTable table;
    table.SetDefault(FontStyle::Regular, folder + "/DejaVuSans.ttf");
    table.SetDefault(FontStyle::Bold, folder + "/DejaVuSans-Bold.ttf");
    return table;
}

void FontTable::SetDefault(FontStyle style, std::string file) { defaults_[Key(style)] = std::move(file); }

void FontTable::SetLanguage(std::string language, FontStyle style, std::string file) {
    languages_[std::move(language)][Key(style)] = std::move(file);
}

const std::string& FontTable::Resolve(std::string_view language, FontStyle style) const {
    const std::string key = Key(style);
    const std::string full(language);
    // "pt-BR" gives "pt". A code with no separator gives itself, because npos takes the whole
    // string, and is then looked up twice.
    const std::string base = full.substr(0, full.find_first_of("-_"));
    for (const std::string& code : {full, base}) {
        auto lang = languages_.find(code);
        if (lang == languages_.end()) continue;
        auto face = lang->second.find(key);
        if (face != lang->second.end()) return face->second;
    }
    auto face = defaults_.find(key);
    if (face != defaults_.end()) return face->second;
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    auto regular = defaults_.find("regular");
    return regular != defaults_.end() ? regular->second : none;
}

}  // namespace engine
