/*
 * Runs the base button's click handling, then plays the sound entry if one is set.
 */
#include "monetization/audio/UIButton_PlaySound.h"

#include "monetization/audio/AudioData.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(UIButton_PlaySound);

void UIButton_PlaySound::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (audioData) audioData->Play();
}

}  // namespace monetization
