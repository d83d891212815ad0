#include "engine/render/FontTable.h"

#include <filesystem>

namespace engine {

FontTable FontTable::Default(std::string folder) {
    FontTable table;
    table.SetDefault(FontFace::Regular, folder + "/DejaVuSans.ttf");
    table.SetDefault(FontFace::Bold, folder + "/DejaVuSans-Bold.ttf");
    // The slanted faces ship in a separate package; use them when present.
    for (auto [face, file] : {std::pair{FontFace::Italic, "/DejaVuSans-Oblique.ttf"},
                              std::pair{FontFace::BoldItalic, "/DejaVuSans-BoldOblique.ttf"}}) {
        std::error_code ec;
        if (std::filesystem::exists(folder + file, ec)) table.SetDefault(face, folder + file);
    }
    // The narrower faces, for languages whose words run long (Russian).
    table.SetLanguage(kCondensed, FontFace::Regular, folder + "/DejaVuSansCondensed.ttf");
    table.SetLanguage(kCondensed, FontFace::Bold, folder + "/DejaVuSansCondensed-Bold.ttf");
    return table;
}

void FontTable::SetDefault(FontFace face, std::string file) { defaults_[face] = std::move(file); }

void FontTable::SetLanguage(std::string language, FontFace face, std::string file) {
    languages_[std::move(language)][face] = std::move(file);
}

const std::string* FontTable::Pick(const Faces& faces, FontFace face) {
    auto it = faces.find(face);
    return it != faces.end() ? &it->second : nullptr;
}

const std::string& FontTable::Resolve(std::string_view language, FontFace face) const {
    const std::string_view base = language.substr(0, language.find_first_of("-_"));
    const Faces* own[2] = {nullptr, nullptr};
    if (auto it = languages_.find(language); it != languages_.end()) own[0] = &it->second;
    if (auto it = languages_.find(base); it != languages_.end()) own[1] = &it->second;
    // A language's own font, even in a plainer face, beats a default face
    // that may lack its script.
    const FontFace chain[3] = {face, face == FontFace::BoldItalic ? FontFace::Bold : FontFace::Regular, FontFace::Regular};
    for (const Faces* faces : {own[0], own[1], &defaults_}) {
        if (!faces) continue;
        for (FontFace f : chain)
            if (const std::string* file = Pick(*faces, f)) return *file;
    }
    static const std::string none;
    return none;
}

}  // namespace engine
