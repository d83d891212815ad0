#pragma once
// The platform's tracking-permission prompt. Desktop Linux has none, so
// asking for it does nothing; the consent flow still calls it where a mobile
// build would, so the order of its steps stays the same everywhere.

#include "engine/core/Asset.h"

namespace monetization {

class IDFAController : public engine::Asset {
    VIALMIX_TYPE(IDFAController, engine::Asset)
public:
    void CallNativeIDFAPopup() {}
};

}  // namespace monetization
