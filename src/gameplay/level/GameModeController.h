#pragma once
// The game mode being played and its name for analytics (the names are
// asset data).

#include <map>
#include <string>

#include "engine/core/Asset.h"

namespace gameplay {

enum class GameMode { Progress = 0, DailyChallenge = 1, Repeat = 2 };

class GameModeController : public engine::Asset {
    VIALMIX_TYPE(GameModeController, engine::Asset)
public:
    GameModeController() = default;

    GameMode CurrentGameMode = GameMode::Progress;

    // The mapped name of CurrentGameMode. A mode missing from the map is a
    // set-up error: logged, and the empty text returned.
    std::string GetAnalyticsGameMode() const;
    void SetProgressModeOn() { CurrentGameMode = GameMode::Progress; }
    void SetDailyChallengeModeOn() { CurrentGameMode = GameMode::DailyChallenge; }

    // Asset data: "_gameModeAnalyticsNameMapper", an object from the mode's
    // number ("0", "1", "2") to its name.
    void Fields(engine::FieldVisitor& v) override;

    std::map<GameMode, std::string> gameModeAnalyticsNameMapper;
};

}  // namespace gameplay
