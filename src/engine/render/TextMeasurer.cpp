/*
 * Keeps one process-wide pointer to the measurer in use, with a font-free fallback behind it.
 */
#include "engine/render/TextMeasurer.h"

namespace engine {

namespace {
const FixedAdvanceMeasurer kDefault;
const TextMeasurer* gCurrent = &kDefault;
}  // namespace

const TextMeasurer& TextMeasurer::Current() { return *gCurrent; }
void TextMeasurer::Install(const TextMeasurer* measurer) { gCurrent = measurer ? measurer : &kDefault; }

float FixedAdvanceMeasurer::Width(std::string_view, float size, FontStyle, std::string_view text) const {
    int codePoints = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts once: at
    // size 20 and advance 0.5 it is 10 wide.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++codePoints;
    return static_cast<float>(codePoints) * size * advance_;
}

float FixedAdvanceMeasurer::LineHeight(std::string_view, float size) const { return size * lineHeight_; }

}  // namespace engine
