#pragma once
// Operations on a laid-out text. A line runs from its first character to the
// next line's first character (the last line to the end of the text), so the
// spaces a line broke at stay with it.

#include <string>
#include <vector>

#include "engine/gui/Text.h"

namespace ui {

struct UITextExtensions {
    // Reverses the word order of every laid-out line, for right-to-left text
    // shown by a left-to-right layout: each line is split at every space
    // (two spaces in a row give an empty piece, which keeps its place) and
    // joined back reversed with single spaces; the lines are joined with "\n".
    static void Arabicize(engine::Text& text);
    // The text of every laid-out line, in order.
    static std::vector<std::string> GetLinesData(engine::Text& text);
    // The word order of one line reversed, as Arabicize does.
    static std::string ReverseWords(const std::string& line);
};

}  // namespace ui
