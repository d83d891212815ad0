/*
 * Refuses the key while the component is inactive, the video is gone or its countdown is above
 * zero.
 */
#include "services/crosspromo/CrossPromoBackKey.h"

#include "services/crosspromo/CrossPromoVideo.h"

namespace services {

VIALMIX_REGISTER_TYPE(CrossPromoBackKey);

bool CrossPromoBackKey::ConditionSatisfied() {
    const CrossPromoVideo* v = video.Get();
    return IsActive() && v && v->countdown <= 0.f;
}

}  // namespace services
