#include "monetization/ads/InterstitialDisplayer.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(InterstitialDisplayer);

void InterstitialDisplayer::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_adsPositioning", adsPositioning);
}

bool InterstitialDisplayer::ContainsValue(std::string_view value) const {
    if (!adsPositioning) return false;
    const std::string text = adsPositioning->Value();
    std::string_view rest(text);
    while (true) {
        const auto comma = rest.find(',');
        if (rest.substr(0, comma) == value) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace monetization
