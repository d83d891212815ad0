/*
 * Counts its button's presses and logs how many remain; past the required number this goes
 * negative, so a fourth press of 3 logs -1.
 */
#include "ui/menus/UI_DebugCounter.h"

#include <string>

#include "framework/runtime/Log.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_DebugCounter);

void UI_DebugCounter::OnButtonClick() {
    ButtonElement::OnButtonClick();
    ++counter_;
    framework::Log::Message(std::to_string(requiredPressTimes - counter_) + kRemainingSuffix, {}, 200);
}

}  // namespace ui
