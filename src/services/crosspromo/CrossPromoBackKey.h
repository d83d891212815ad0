#pragma once
// The back key of a cross-promotion video: registered for as long as the
// video shows, so the key never reaches the screens beneath (no quit question
// behind the video); it presses the close button only once the countdown has
// run out, and does nothing before.

#include "engine/core/Object.h"
#include "ui/views/BackButtonObject.h"

namespace services {

class CrossPromoVideo;

class CrossPromoBackKey : public ui::BackButtonObject {
    VIALMIX_TYPE(CrossPromoBackKey, ui::BackButtonObject)
public:
    engine::Handle<CrossPromoVideo> video;
    bool ConditionSatisfied() override;
};

}  // namespace services
