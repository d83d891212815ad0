/*
 * Listens for level starts and hands those of level 1 to the consent controller, which decides
 * whether anything is shown.
 */
#include "monetization/engagement/GDPRManager.h"

#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "monetization/engagement/GDPRController.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(GDPRManager);

void GDPRManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_levelManager", levelManager);
    v.Field("_currentLevel", currentLevel);
    v.Field("_gdprController", gdprController);
}

void GDPRManager::Enable() {
    // Without a level manager enabled_ stays false, so a later call can still subscribe once
    // levelManager is set.
    if (enabled_ || !levelManager) return;
    enabled_ = true;
    levelManager->OnLevelStarted +=
        framework::Listener<const gameplay::LevelStartedData&>::Bind(this, &GDPRManager::CheckGDPR);
}

void GDPRManager::CheckGDPR(const gameplay::LevelStartedData&) {
    if (currentLevel && currentLevel->Value() == 1 && gdprController) gdprController->TriggerGDPR();
}

}  // namespace monetization
