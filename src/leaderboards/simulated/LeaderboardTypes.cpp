// Makes the simulated leaderboard's assets findable and creatable by type
// name, so asset data can name them.

#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "leaderboards/simulated/FakeLeaderboardPositionsData_Configurable.h"
#include "leaderboards/simulated/FakeLeaderboardPrizeConfigurable.h"
#include "leaderboards/simulated/FakeLeaderboardPrizeController.h"
#include "leaderboards/simulated/FakeLeaderboardStateChanger.h"
#include "leaderboards/simulated/FakeLeaderboardTimer.h"
#include "leaderboards/simulated/LeaderboardFakeUsersVariable.h"
#include "leaderboards/simulated/PrizeVariable.h"
#include "leaderboards/simulated/RewardDisplayer.h"

namespace leaderboards {

// The names are unqualified, so these lines have to stay inside the namespace. The online board's
// components are registered beside their own code instead, in OnlineLeaderboard.cpp and
// LeaderboardCurrentPlayerAnimator.cpp. An asset type added to the simulated board needs a
// registration as well, or asset data cannot name it.
VIALMIX_REGISTER_TYPE(LeaderboardFakeUsersVariable);
VIALMIX_REGISTER_TYPE(FakeLeaderboardPositionsData);
VIALMIX_REGISTER_TYPE(FakeLeaderboardPositionsData_Configurable);
VIALMIX_REGISTER_TYPE(FakeLeaderboardPrizesVariable);
VIALMIX_REGISTER_TYPE(FakeLeaderboardPrizeConfigurable);
VIALMIX_REGISTER_TYPE(PrizeVariable);
VIALMIX_REGISTER_TYPE(FakeLeaderboardPrizeController);
VIALMIX_REGISTER_TYPE(FakeLeaderboardCaching);
VIALMIX_REGISTER_TYPE(FakeLeaderboardController);
VIALMIX_REGISTER_TYPE(FakeLeaderboardTimer);
VIALMIX_REGISTER_TYPE(FakeLeaderboardStateChanger);
VIALMIX_REGISTER_TYPE(RewardDisplayer);

}  // namespace leaderboards
