#pragma once
// The progress chest: its progress points, the threshold that opens it, its
// prizes and the draw.
//
// A drawn prize is never lost. OpenChest keeps the drawn prize's name in a
// persistent text (_keptPrize) and empties the progress; both go out in one
// flush of the game data before the prize is announced. The chest-opening
// views call ClearKeptPrize in the frame they credit the rewards. A prize
// still kept at the next start is credited by the ProgressHandler.
//
// Data: "_progressVariable", "_onChestOpen", "_items" (ChestItem names, at
// least one), "_progressPointsToUnlock" (the threshold until the
// ProgressHandler sets one), "_keptPrize", "_gameData" (must hold the
// progress and the kept prize; otherwise a load error). Main thread only.

#include <string>
#include <vector>

#include "economy/rewards/ChestItem.h"
#include "economy/rewards/RandomDraw.h"
#include "engine/core/Asset.h"
#include "framework/events/Action.h"
#include "framework/events/ResourceRewardArrayEvent.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"

namespace economy {

class WinChestHandler : public engine::Asset {
    VIALMIX_TYPE(WinChestHandler, engine::Asset)
public:
    WinChestHandler() = default;

    framework::IntVariable* progressVariable = nullptr;
    framework::ResourceRewardArrayEvent* onChestOpen = nullptr;
    std::vector<ChestItem*> items;
    framework::StringVariable* keptPrize = nullptr;
    framework::ZamrockGameData* gameData = nullptr;

    // Raised with (prize, false) when a prize is drawn.
    framework::Action<ChestItem*, bool> OnRewardShow;
    // Tests inject their own numbers here.
    RandomDraw draw;

    int ProgressPointsToUnlock() const { return progressPointsToUnlock_; }
    void SetProgressPointsToUnlock(int points) { progressPointsToUnlock_ = points; }

    // Draws a prize; keeps it and empties the progress in one flush; raises
    // OnRewardShow(prize, false), then _onChestOpen with the prize's first
    // three rewards. Without prizes it logs an error and changes nothing.
    void OpenChest();
    // x from 0 to 100; prize i covers the closed interval from the sum of the
    // chances before it to that sum plus its own, the earlier prize taking a
    // shared boundary and the first prize a draw past every interval. The
    // drawn prize's multipliers are reset to 1. None without prizes.
    ChestItem* GetPrizeItem();
    // The progress has reached the threshold.
    bool IsUnlocking() const;

    // Editing aids (nothing in the game calls them): rescale the chances to
    // total 100, or the others to total 100 minus the chance at `index`.
    void NormalizeItemsProbability();
    void NormalizeItemsProbability(int index);

    // The drawn prize not credited yet, or none.
    ChestItem* KeptPrize() const;
    std::string KeptPrizeName() const { return keptPrize ? keptPrize->Value() : std::string(); }
    // The views credited the kept prize: it is kept no more (saved with the
    // game data's next flush).
    void ClearKeptPrize();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    int progressPointsToUnlock_ = 1;
};

}  // namespace economy
