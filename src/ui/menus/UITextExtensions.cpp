/*
 * Reorders the words of a text by its lines as laid out: Arabicize takes them from GetLinesData,
 * passes each through ReverseWords and writes the result back with explicit breaks.
 */
#include "ui/menus/UITextExtensions.h"

namespace ui {

std::string UITextExtensions::ReverseWords(const std::string& line) {
    // Starts with one empty piece, so back() is valid at the first character; "a  b" gives "a",
    // "", "b" and comes back as "b  a".
    std::vector<std::string> pieces(1);
    for (char c : line) {
        if (c == ' ') pieces.emplace_back();
        else pieces.back() += c;
    }
    std::string out;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (it != pieces.rbegin()) out += ' ';
        out += *it;
    }
    return out;
}

std::vector<std::string> UITextExtensions::GetLinesData(engine::Text& text) {
    // Laid out first, so that the line starts belong to the current text.
    text.Layout();
    const std::vector<int> starts = text.LineStarts();
    const std::string& shown = text.text;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto from = static_cast<std::size_t>(starts[i]);
        const std::size_t to = i + 1 < starts.size() ? static_cast<std::size_t>(starts[i + 1]) : shown.size();
        // A start at or past the end, or equal to the next one, yields an empty line; substr would
        // throw on a start past the end.
        lines.push_back(from < to && from < shown.size() ? shown.substr(from, to - from) : std::string());
    }
    return lines;
}

void UITextExtensions::Arabicize(engine::Text& text) {
    std::string out;
    const std::vector<std::string> lines = GetLinesData(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += ReverseWords(lines[i]);
    }
    text.text = out;
}

}  // namespace ui
