#pragma once
// Sets the chest's threshold from the remote table of chest number to points
// and counts the collected chests.
//
// - On _onSystemsInitialized: a prize still kept from a chest opened before
//   the game closed is credited first (its base amounts straight to the
//   wallets, the chest number advanced, one flush, a log line, no
//   _onChestCollected), then the threshold is set.
// - On _onChestCollected: the chest number + 1 (flushed), then the threshold,
//   so it belongs to the next chest, the same value a restart computes.
// Threshold: walk the table in its own member order; the first chest number
// at least the current one gives the threshold, else the largest number's.
// An empty table (text that did not parse reads as one) keeps the threshold
// already set, warned of with the table's key; a threshold below 1 is 1.
//
// Data: "_chestNumber", "_chestProgressData", "_onChestCollected",
// "_onSystemsInitialized", "_winChestHandler". Loading from data enables.

#include "economy/rewards/WinChestHandler.h"
#include "engine/core/Asset.h"
#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/DictionaryVariable_Configurable.h"
#include "framework/variables/IntVariable.h"

namespace economy {

class ProgressHandler : public engine::Asset {
    VIALMIX_TYPE(ProgressHandler, engine::Asset)
public:
    ProgressHandler() = default;

    framework::IntVariable* chestNumber = nullptr;
    framework::DictionaryVariable_Configurable* chestProgressData = nullptr;
    framework::SimpleEvent* onChestCollected = nullptr;
    framework::SimpleEvent* onSystemsInitialized = nullptr;
    // Each reward of a prize kept from the last run as it is credited at the
    // start (the analytics source report, wired by the game).
    framework::Action<const ResourceReward&> onKeptRewardCredited;
    WinChestHandler* winChestHandler = nullptr;

    // Subscribe / unsubscribe the three handlers; enabling twice subscribes once.
    void Enable();
    void Disable();

    void SetChestProgress();
    void IncreaseChestNumber();
    // The kept prize of a chest the last run opened but did not credit; true
    // when one was credited.
    bool CreditKeptPrize();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    void OnSystemsInitialized();
    void OnChestCollected();

    struct Subscribed {
        framework::SimpleEvent* onChestCollected = nullptr;
        framework::SimpleEvent* onSystemsInitialized = nullptr;
        bool enabled = false;
    } subscribed_;
};

}  // namespace economy
