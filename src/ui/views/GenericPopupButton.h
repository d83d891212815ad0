#pragma once
// One button of the generic popup: a text key (shown in capitals), a colour
// and the action its click runs.

#include <functional>
#include <string>

namespace ui {

enum class GenericButtonColor { None = 0, Green = 1, Blue = 2, Red = 3 };

struct GenericPopupButton {
    GenericPopupButton(std::string t, std::function<void()> a, GenericButtonColor c = GenericButtonColor::None)
        : color(c), text(std::move(t)), action(std::move(a)) {}

    GenericButtonColor color = GenericButtonColor::None;
    std::string text;
    std::function<void()> action;
};

}  // namespace ui
