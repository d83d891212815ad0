#pragma once
// Counts the days the game was played on. At each game start after the first
// (a save was loaded), a start on a later local calendar day than the stored
// stamp's raises the count and sends "active_days" with "days" = the new
// count. The stamp is stored in UTC; its date is compared after converting it
// to local time, so a start just after local midnight counts on the right day
// in every time zone. A first start stores the stamp and a count of 0.
//
// Data: "_lastPlayingDate", "_activePlayingDays", "_storageSystem",
// "_onGameStart". Loading from data enables.

#include <functional>

#include "engine/core/Asset.h"
#include "engine/io/DateTime.h"
#include "framework/events/SimpleEvent.h"
#include "framework/storage/StorageSystem.h"
#include "framework/variables/DateTimeVariable.h"
#include "framework/variables/IntVariable.h"

namespace monetization {

class ActiveDaysEvent : public engine::Asset {
    VIALMIX_TYPE(ActiveDaysEvent, engine::Asset)
public:
    ActiveDaysEvent() = default;

    framework::DateTimeVariable* lastPlayingDate = nullptr;
    framework::IntVariable* activePlayingDays = nullptr;
    framework::StorageSystem* storageSystem = nullptr;
    framework::SimpleEvent* onGameStart = nullptr;

    // The clock: now in UTC, and a UTC reading in local time. Tests set both.
    std::function<engine::DateTime()> utcNow = [] { return engine::DateTime::UtcNow(); };
    std::function<engine::DateTime(const engine::DateTime&)> toLocal = DefaultToLocal;

    void Enable();
    void Disable();
    void OnGameStart();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

    static engine::DateTime DefaultToLocal(const engine::DateTime& utc);

private:
    framework::SimpleEvent* subscribed_ = nullptr;
};

}  // namespace monetization
