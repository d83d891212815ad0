#pragma once
// Puts the selected skin's sprites on every bottle of the board at each level
// start and whenever the selection changes, then announces the skin id so
// the bottles' geometry and layout follow (BottleModelChangedEvent).
//
// A skin is applied only when its own theme has loaded. A selected theme
// still loading is no failure: nothing changes now, and the skin is applied
// at the next level start or selection change after the load. A failed or
// unknown theme sets the selection back to the skin shown (when one was).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/events/BottleModelChangedEvent.h"
#include "framework/variables/StringVariable.h"
#include "gameplay/bottle/BottleController.h"

namespace gameplay {
class LevelManager;
}

namespace economy {

class ThemesManager;

class BottleModelChanger : public engine::Component {
    VIALMIX_TYPE(BottleModelChanger, engine::Component)
public:
    std::string bottleSprite = "bottle_glass";
    std::string bottleMarginSprite = "bottle_outline";
    std::vector<engine::Handle<gameplay::BottleController>> bottles;
    ThemesManager* themesManager = nullptr;
    framework::StringVariable* currentBottleModel = nullptr;
    framework::BottleModelChangedEvent* onBottleModelChanged = nullptr;
    gameplay::LevelManager* levelManager = nullptr;

    void ChangeBottleModel();
    void SetDefaultModels();
    // The address of the skin on the bottles; empty before the first.
    const std::string& ActualBottleModel() const { return actualBottleModel_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSprites(const std::string& margin, const std::string& body);

    std::string actualBottleModel_;
};

}  // namespace economy
