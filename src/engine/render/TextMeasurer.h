#pragma once
// Measures runs of UTF-8 text for layout. The SDL driver installs one backed
// by its fonts; headless uses FixedAdvanceMeasurer, whose numbers are simple
// enough for tests to predict.

#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in canvas units of `text` (no line breaks in it).
    virtual float Width(std::string_view font, float size, FontStyle style, std::string_view text) const = 0;
    // Distance between two baselines at line spacing 1.
    virtual float LineHeight(std::string_view font, float size) const = 0;

    // The one in use (never null; FixedAdvanceMeasurer until replaced). The
    // caller keeps ownership of what it installs; null restores the default.
    static const TextMeasurer& Current();
    static void Install(const TextMeasurer* measurer);
};

// Every code point advances size × advance; a line is size × lineHeight.
class FixedAdvanceMeasurer final : public TextMeasurer {
public:
    explicit FixedAdvanceMeasurer(float advance = 0.5f, float lineHeight = 1.2f) : advance_(advance), lineHeight_(lineHeight) {}
    float Width(std::string_view font, float size, FontStyle style, std::string_view text) const override;
    float LineHeight(std::string_view font, float size) const override;

private:
    float advance_;
    float lineHeight_;
};

}  // namespace engine
