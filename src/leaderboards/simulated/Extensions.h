#pragma once
// Names cut to the width of their text element. A name that fits is shown
// whole; a longer one becomes the longest prefix that fits together with one
// trailing "." (widths from the engine's text measurer: the window's font
// advances, the fixed advance headless; our fonts add no extra spacing).
// An element narrower than "." shows ".". Names are shown with mark-up off,
// so a typed "<b>" stays as written. Main thread only (one shared builder).

#include <string>
#include <string_view>

#include "engine/gui/Text.h"

namespace leaderboards {

class Extensions {
public:
    static void SetName(const std::string& name, engine::Text* text);
    // The sum of the characters' widths of `text` in that font, size and style.
    static float TextWidthApproximation(std::string_view text, std::string_view font, float size,
                                        engine::FontStyle style);
    // The width of one character (one UTF-8 code point).
    static float GeCharacterWidth(std::string_view character, std::string_view font, float size,
                                  engine::FontStyle style);
};

}  // namespace leaderboards
