#pragma once
// Which font file draws which language. Each language may name its own
// regular and bold faces; languages without an entry use the default faces.
// A face whose file is missing is reported once and text in it is skipped,
// never a crash.

#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class FontStyle { Regular, Bold };

class FontTable {
public:
    // DejaVu Sans for every language (it covers Latin, Greek, Cyrillic,
    // Arabic and Hebrew); folder defaults to the system DejaVu folder.
    static FontTable Default(std::string folder = "/usr/share/fonts/truetype/dejavu");

    void SetDefault(FontStyle style, std::string file);
    // `language` is a code such as "en", "pt-BR"; lookups try the full code,
    // then the part before '-' or '_'.
    void SetLanguage(std::string language, FontStyle style, std::string file);
    const std::string& Resolve(std::string_view language, FontStyle style) const;

private:
    std::map<std::string, std::string> defaults_;                        // by style key
    std::map<std::string, std::map<std::string, std::string>> languages_;  // language -> style key -> file
};

}  // namespace engine
