#pragma once
// Rich-text helpers that predate ColorExtensions; kept for the code that uses them.

#include "framework/extensions/ColorExtensions.h"

namespace framework {

class CustomExtensions {
public:
    // "<color=" + hex + ">" + text + "</color>".
    static std::string AsHexColoredText(std::string_view text, std::string_view hex) {
        return ColorExtensions::AsHexColoredText(text, hex);
    }
};

}  // namespace framework
