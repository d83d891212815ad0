/*
 * Fits a player's name into its text element by measuring it one code point at a time. SetName
 * first sums the whole name; if that is too wide, it rebuilds the name in the shared builder until
 * the next character would no longer fit.
 */
#include "leaderboards/simulated/Extensions.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMeasurer.h"

namespace leaderboards {

namespace {

// Byte length of the UTF-8 code point starting with `lead`.
std::size_t CodePointLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is
    // 0xE, so three.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte or invalid lead counts as one byte, so the loops below keep moving
    // forward.
    return 1;
}

// Kept between calls so that its capacity is reused; callers must clear it first.
std::string& Builder() {
    static std::string builder;
    return builder;
}

}  // namespace

float Extensions::GeCharacterWidth(std::string_view character, std::string_view font, float size,
                                   engine::FontStyle style) {
    return engine::TextMeasurer::Current().Width(font, size, style, character);
}

float Extensions::TextWidthApproximation(std::string_view text, std::string_view font, float size,
                                         engine::FontStyle style) {
    float width = 0.f;
    for (std::size_t i = 0; i < text.size();) {
        // Clamped to the bytes left, since a name may end in the middle of a sequence.
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        // Characters are measured singly, so kerning between neighbours is not counted.
        width += GeCharacterWidth(text.substr(i, n), font, size, style);
        i += n;
    }
    return width;
}

void Extensions::SetName(const std::string& name, engine::Text* text) {
    if (!text) return;
    text->richText = false;
    if (name.empty()) {
        text->text.clear();
        return;
    }
    const std::string& font = text->ResolvedFont();
    const float size = text->fontSize;
    const engine::FontStyle style = text->fontStyle;
    auto* rect = text->Owner() ? text->Owner()->GetComponent<engine::RectTransform>() : nullptr;
    // Without a RectTransform the limit is 0, and a name of any width is cut to ".".
    const float limit = rect ? rect->Size().x : 0.f;
    if (TextWidthApproximation(name, font, size, style) <= limit) {
        text->text = name;
        return;
    }
    std::string& b = Builder();
    b.clear();
    // The dot's width is reserved first. With every character 10 wide and a limit of 35, "abcd"
    // needs 40; w goes 10, 20, 30, and "c" would make 40, so the result is "ab.".
    float w = GeCharacterWidth(".", font, size, style);
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(name[i])), name.size() - i);
        const std::string_view c(name.data() + i, n);
        const float cw = GeCharacterWidth(c, font, size, style);
        // Stop at the first character that would not leave room for the ".".
        if (w + cw > limit) break;
        b.append(c);
        w += cw;
        i += n;
    }
    b.push_back('.');
    text->text = b;
}

}  // namespace leaderboards
