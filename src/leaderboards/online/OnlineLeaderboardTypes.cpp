// Makes the online leaderboard's and the profile's assets and components
// findable and creatable by type name, so asset data can name them.

#include "leaderboards/online/Badge.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardData.h"
#include "leaderboards/online/LeaderboardSystem.h"
#include "leaderboards/online/LeaderboardTest.h"
#include "leaderboards/online/ZamrockGameConfig_Leaderboard.h"
#include "leaderboards/profile/PlayerAvatar.h"
#include "leaderboards/profile/UI_BadgeDisplay.h"
#include "leaderboards/profile/UI_ProfileController.h"
#include "leaderboards/profile/UserDetailsController.h"
#include "leaderboards/profile/UserDetailsHandler.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(Badge);
VIALMIX_REGISTER_TYPE(ZamrockGameConfig_Leaderboard);
VIALMIX_REGISTER_TYPE(LeaderboardSystem);
VIALMIX_REGISTER_TYPE(LeaderboardCaching);
VIALMIX_REGISTER_TYPE(LeaderboardData);
VIALMIX_REGISTER_TYPE(LeaderboardTest);
VIALMIX_REGISTER_TYPE(UserDetailsHandler);
VIALMIX_REGISTER_TYPE(PlayerAvatar);
VIALMIX_REGISTER_TYPE(UI_BadgeDisplay);
VIALMIX_REGISTER_TYPE(UI_ProfileController);
VIALMIX_REGISTER_TYPE(UserDetailsController);

}  // namespace leaderboards
