#pragma once
// Which font file draws which language. Each language may name its own faces;
// languages without an entry use the default faces. A face a table lacks
// falls back to its regular one (bold-italic to bold first), and a
// language's own fonts are preferred to the defaults. A face whose
// file is missing is reported once by the renderer and its text is skipped,
// never a crash.

#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class FontFace { Regular, Bold, Italic, BoldItalic };

class FontTable {
public:
    // The font name texts use for DejaVu Sans Condensed.
    static constexpr const char* kCondensed = "condensed";

    // DejaVu Sans for every language (it covers Latin, Greek, Cyrillic,
    // Arabic and Hebrew), and DejaVu Sans Condensed under kCondensed; folder
    // defaults to the system DejaVu folder.
    static FontTable Default(std::string folder = "/usr/share/fonts/truetype/dejavu");

    void SetDefault(FontFace face, std::string file);
    // `language` is a code such as "en", "pt-BR", or a font name texts use
    // ("title"); lookups try the full key, then the part before '-' or '_',
    // then the defaults.
    void SetLanguage(std::string language, FontFace face, std::string file);
    // The file for a face; "" when the table names no font at all.
    const std::string& Resolve(std::string_view language, FontFace face) const;

private:
    using Faces = std::map<FontFace, std::string>;
    static const std::string* Pick(const Faces& faces, FontFace face);
    Faces defaults_;
    std::map<std::string, Faces, std::less<>> languages_;
};

}  // namespace engine
