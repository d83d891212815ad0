// Makes the level assets findable and creatable by type name, so asset data can name them.

#include "gameplay/level/CommandManager.h"
#include "gameplay/level/CommandsRegisteredVariable.h"
#include "gameplay/level/GameModeController.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelsConfigurable.h"
#include "gameplay/level/LevelsLoader.h"
#include "gameplay/level/SaveSystem.h"
#include "gameplay/level/SavingComponentConnector.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(GameStateVariable);
VIALMIX_REGISTER_TYPE(CommandsRegisteredVariable);
VIALMIX_REGISTER_TYPE(LevelsVariable);
VIALMIX_REGISTER_TYPE(LevelsConfigurable);
VIALMIX_REGISTER_TYPE(SavingComponentConnector);
VIALMIX_REGISTER_TYPE(SaveSystem);
VIALMIX_REGISTER_TYPE(LevelsLoader);
VIALMIX_REGISTER_TYPE(LevelManager);
VIALMIX_REGISTER_TYPE(GameModeController);
VIALMIX_REGISTER_TYPE(CommandManager);

}  // namespace gameplay
