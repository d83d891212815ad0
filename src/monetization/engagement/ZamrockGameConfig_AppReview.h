#pragma once
// When the app-review prompt may open ("GameConfig_AppReview"): at the
// levels of `levels` (remote-configurable), compared with `currentLevel`, on
// `whenToAppear`, `delay` seconds later. `useBack` makes closing go one popup
// back instead of clearing every popup. The store links are the game's store
// pages; the desktop build uses the Android one.
//
// Data: "levels", "currentLevel", "whenToAppear", "delay", "useBack",
// "storeLink_android", "storeLink_ios".

#include <string>

#include "engine/core/Asset.h"

namespace framework {
class IntArrayVariable_Configurable;
class IntVariable;
class SimpleEvent;
}  // namespace framework

namespace monetization {

class ZamrockGameConfig_AppReview : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_AppReview, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override;

    const std::string& StoreLink() const { return storeLink_android; }

    framework::IntArrayVariable_Configurable* levels = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::SimpleEvent* whenToAppear = nullptr;
    float delay = 1.f;
    bool useBack = true;
    std::string storeLink_android;
    std::string storeLink_ios;
};

}  // namespace monetization
