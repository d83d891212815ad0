#pragma once
// A button that plays a sound entry on every click (after the base handler).

#include "ui/views/ButtonElement.h"

namespace monetization {

class AudioData;

class UIButton_PlaySound : public ui::ButtonElement {
    VIALMIX_TYPE(UIButton_PlaySound, ui::ButtonElement)
public:
    AudioData* audioData = nullptr;

    void OnButtonClick() override;
};

}  // namespace monetization
