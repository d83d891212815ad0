#pragma once
// Starts the consent flow on every start of level 1 (first start, restart,
// resume) until the player is verified; the controller ends at once after.

#include "engine/core/Asset.h"

namespace framework {
class IntVariable;
}
namespace gameplay {
class LevelManager;
struct LevelStartedData;
}  // namespace gameplay

namespace monetization {

class GDPRController;

class GDPRManager : public engine::Asset {
    VIALMIX_TYPE(GDPRManager, engine::Asset)
public:
    // Data: "_levelManager", "_currentLevel", "_gdprController".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }
    // For managers made in code (tests): follow the level starts.
    void Enable();

    void CheckGDPR(const gameplay::LevelStartedData& started);

    gameplay::LevelManager* levelManager = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    GDPRController* gdprController = nullptr;

private:
    bool enabled_ = false;
};

}  // namespace monetization
