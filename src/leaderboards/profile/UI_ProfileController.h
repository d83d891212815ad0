#pragma once
// The profile panel's shell: it holds the panel's parts and follows its two
// events (a player's entry arrived, stats are loading) while active. No
// screen opens it yet, and it does nothing with what the events carry.

#include <map>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/gui/Button.h"
#include "leaderboards/online/LeaderboardKey.h"
#include "leaderboards/online/LeaderboardUserEntry.h"
#include "ui/views/UIBehaviour_Component.h"

namespace services {
class AuthSystem;
}
namespace ui {
class UIStateBase;
}

namespace leaderboards {

class LeaderboardSystem;
class UI_BadgeDisplay;

class UI_ProfileController : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_ProfileController, ui::UIBehaviour_Component)
public:
    void Activated() override;
    void Deactivated() override;
    bool Listening() const { return listening_; }

    LeaderboardSystem* leaderboardSystem = nullptr;
    services::AuthSystem* authSystem = nullptr;
    ui::UIStateBase* backState = nullptr;
    std::map<KeyType, engine::Handle<engine::Button>> keyButtons;
    engine::Handle<engine::SceneObject> badgeDisplayArea;
    engine::Handle<UI_BadgeDisplay> badgeDisplayTemplate;
    engine::Handle<engine::SceneObject> gridLayoutGroup;
    engine::CallbackList<const LeaderboardUserEntry&> OnStatsReceived;
    engine::CallbackList<> OnLoadingStats;

private:
    void StatsReceived(const LeaderboardUserEntry&) {}
    void LoadingStats() {}

    // Panel state kept for the screen that will drive it.
    bool needsRecheck_ = false;
    KeyType keyType_ = KeyType::AllTime;
    RegionType regionType_ = RegionType::World;
    std::vector<engine::Handle<UI_BadgeDisplay>> badges_;
    bool listening_ = false;
    int statsId_ = 0;
    int loadingId_ = 0;
};

}  // namespace leaderboards
