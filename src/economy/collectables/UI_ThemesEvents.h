#pragma once
// The collection's choice reports: the selections are remembered when the
// screen opens and compared when it closes, so each visit reports at most
// one background and one skin change, and a choice undone within the visit
// reports nothing. "purchase" names a choice with a price in its table,
// "progress_unlock" a free one. Starting shows the skins tab.
// Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"

namespace monetization {
class EventsManager;
}
namespace ui {
class UIBehaviour;
}

namespace economy {

class BackgroundsUnlockingManager;
class BottleUnlockingManager;

class UI_ThemesEvents : public engine::Component {
    VIALMIX_TYPE(UI_ThemesEvents, engine::Component)
public:
    static constexpr const char* kPurchase = "purchase";
    static constexpr const char* kProgressUnlock = "progress_unlock";

    // Scene data.
    framework::IntVariable* levelVariable = nullptr;
    framework::BoolVariable* isBackgroundSelection = nullptr;
    framework::StringVariable* selectedBackground = nullptr;
    framework::StringVariable* selectedBottleModel = nullptr;
    engine::Handle<ui::UIBehaviour> uiBehaviour;
    monetization::EventsManager* eventsManager = nullptr;
    BackgroundsUnlockingManager* backgroundsUnlockingManager = nullptr;
    BottleUnlockingManager* bottleUnlockingManager = nullptr;

    void OnOpen();
    void OnClose();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string cachedSelectedBottleModel_, cachedSelectedBackground_;
    bool subscribed_ = false;
};

}  // namespace economy
