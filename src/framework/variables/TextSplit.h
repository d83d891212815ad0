/*
 * Cuts a list text at a separator, and swaps one substring for another in a new string. The pieces
 * are views, so the split text must outlive them.
 */
#pragma once
// Splitting and replacing for the list text forms.

#include <string>
#include <string_view>
#include <vector>

namespace framework {

// The pieces between `sep`, empty pieces left out.
inline std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // "a,,b," split at ',' gives "a" and "b"; the last round starts at size() and adds nothing.
    while (start <= text.size()) {
        size_t end = text.find(sep, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// `from` must not be empty, or start never advances. Inserted text is not searched again: "aaa"
// with "aa" to "a" gives "aa".
inline std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t p = text.find(from); p != std::string_view::npos; p = text.find(from, start)) {
        out.append(text.substr(start, p - start));
        out.append(to);
        start = p + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace framework
