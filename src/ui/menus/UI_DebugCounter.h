#pragma once
// One counter of the session opener: validated when pressed exactly
// `requiredPressTimes` times since the session began; one press more fails it.

#include "ui/views/ButtonElement.h"

namespace ui {

class UI_DebugCounter : public ButtonElement {
    VIALMIX_TYPE(UI_DebugCounter, ButtonElement)
public:
    static constexpr const char* kRemainingSuffix = " required press times.";

    int requiredPressTimes = 1;

    void OnButtonClick() override;
    bool IsValidated() const { return counter_ == requiredPressTimes; }
    void ResetCounter() { counter_ = 0; }
    int Counter() const { return counter_; }

private:
    int counter_ = 0;
};

}  // namespace ui
