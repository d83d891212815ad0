/*
 * Keeps the win chest's threshold in step with the chest number. Enable ties the handlers to two
 * events: system start, which settles a prize left from the last run, and chest collection, which
 * moves on to the next chest. Both paths end in SetChestProgress, which can be called again at any
 * time because it works the threshold out afresh from the table and the current number.
 */
#include "economy/rewards/ProgressHandler.h"

#include <optional>

#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ProgressHandler);

void ProgressHandler::Enable() {
    if (subscribed_.enabled) return;
    // The events are remembered here so that Disable leaves the same ones that were joined, even
    // if the public pointers are changed in between.
    subscribed_ = {onChestCollected, onSystemsInitialized, true};
    if (onSystemsInitialized)
        onSystemsInitialized->Subscribe(framework::Listener<>::Bind(this, &ProgressHandler::OnSystemsInitialized));
    // Two handlers in this order: the number first, so the threshold is the
    // next chest's.
    if (onChestCollected) {
        onChestCollected->Subscribe(framework::Listener<>::Bind(this, &ProgressHandler::IncreaseChestNumber));
        onChestCollected->Subscribe(framework::Listener<>::Bind(this, &ProgressHandler::OnChestCollected));
    }
}

void ProgressHandler::Disable() {
    if (!subscribed_.enabled) return;
    if (auto* e = subscribed_.onSystemsInitialized)
        e->Unsubscribe(framework::Listener<>::Bind(this, &ProgressHandler::OnSystemsInitialized));
    if (auto* e = subscribed_.onChestCollected) {
        // A listener bound again to the same object and method stands for the one Enable added, so
        // none has to be stored.
        e->Unsubscribe(framework::Listener<>::Bind(this, &ProgressHandler::IncreaseChestNumber));
        e->Unsubscribe(framework::Listener<>::Bind(this, &ProgressHandler::OnChestCollected));
    }
    subscribed_ = {};
}

void ProgressHandler::OnSystemsInitialized() {
    // A credited prize has already set the threshold for the following chest, so it is set here
    // only when nothing was credited.
    if (!CreditKeptPrize()) SetChestProgress();
}

void ProgressHandler::OnChestCollected() {
    SetChestProgress();
    // The chest number was raised by the handler subscribed before this one, so this save includes
    // it.
    if (winChestHandler && winChestHandler->gameData) winChestHandler->gameData->Save();
}

void ProgressHandler::SetChestProgress() {
    if (!winChestHandler || !chestProgressData) return;
    const auto& table = chestProgressData->Value();
    const int kept = winChestHandler->ProgressPointsToUnlock();
    if (table.empty()) {
        framework::Log::Warning("The chest threshold table " + chestProgressData->Key() +
                                    " is empty or unreadable; the threshold stays " + std::to_string(kept),
                                {}, 1);
        return;
    }
    const int number = chestNumber ? chestNumber->Value() : 1;
    std::optional<int> found;
    std::optional<std::pair<int, int>> largest;
    for (const auto& [chest, points] : table) {
        // With rows 5:30, 10:50 and 20:80, chest 7 gets 50 and chest 25, past every row, gets 80.
        // Row order matters: if 10 came before 5, chest 3 would get the points of 10.
        if (!found && chest >= number) found = points;
        if (!largest || chest > largest->first) largest = std::pair{chest, points};
    }
    // The table is not empty here, so largest has been set by the loop.
    int threshold = found ? *found : largest->second;
    if (threshold < 1) {
        framework::Log::Warning("The chest threshold table " + chestProgressData->Key() + " gives " +
                                    std::to_string(threshold) + " points for chest " + std::to_string(number) +
                                    "; the chest opens after 1",
                                {}, 1);
        threshold = 1;
    }
    winChestHandler->SetProgressPointsToUnlock(threshold);
}

void ProgressHandler::IncreaseChestNumber() {
    if (chestNumber) chestNumber->SetValue(chestNumber->Value() + 1);
}

// Runs before the threshold is set at start. False covers three cases: no chest handler, no kept
// name, and a name that no longer matches a prize; the caller then sets the threshold itself.
bool ProgressHandler::CreditKeptPrize() {
    if (!winChestHandler) return false;
    const std::string name = winChestHandler->KeptPrizeName();
    if (name.empty()) return false;
    ChestItem* prize = winChestHandler->KeptPrize();
    if (!prize) {
        // A prize this build no longer has cannot be credited; forgetting it
        // keeps the chest working.
        framework::Log::Error("The chest prize kept from the last run, \"" + name + "\", is not a prize of " +
                              winChestHandler->Name() + "; it is dropped", {}, 1);
        winChestHandler->ClearKeptPrize();
        if (winChestHandler->gameData) winChestHandler->gameData->Save();
        return false;
    }
    // The prize may hold fewer rewards than kRewardsPerPrize, so both limits apply. The reward's
    // multiplier is not used, and each wallet is raised before the callback hears of it.
    for (std::size_t i = 0; i < ChestItem::kRewardsPerPrize && i < prize->rewardItems.size(); ++i) {
        const BaseReward& reward = prize->rewardItems[i]->baseReward;
        if (reward.resourceItem) reward.resourceItem->SetValue(reward.resourceItem->Value() + reward.amount);
        onKeptRewardCredited(*prize->rewardItems[i]);
    }
    // The prize is forgotten before the save below, so the saved data has the raised wallets and
    // no kept prize, and the next start does not credit it again. The name was copied earlier, so
    // the log line can still use it.
    winChestHandler->ClearKeptPrize();
    // The number must go up before the threshold is set, or the threshold would be that of the
    // chest just credited.
    IncreaseChestNumber();
    SetChestProgress();
    if (winChestHandler->gameData) winChestHandler->gameData->Save();
    framework::Log::Message("The chest prize " + name + " opened before the game closed was credited; chest " +
                            (chestNumber ? std::to_string(chestNumber->Value()) : std::string("?")) + " is next",
                            {}, 1);
    return true;
}

void ProgressHandler::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_chestNumber", chestNumber);
    v.Field("_chestProgressData", chestProgressData);
    v.Field("_onChestCollected", onChestCollected);
    v.Field("_onSystemsInitialized", onSystemsInitialized);
    v.Field("_winChestHandler", winChestHandler);
}

}  // namespace economy
