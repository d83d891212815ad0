#pragma once
// Shows the time left in the running event: the localised duration of the
// remaining days, hours, minutes and seconds with at most two units from the
// first positive one ("1d 0h", "45s"), or "-" once nothing positive remains.
// Checked every frame, written only when the whole seconds left or the
// language change: formatting it costs heap allocations.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "framework/variables/IntVariable.h"
#include "ui/views/TextElement.h"

namespace services {
class LocalizationSystem;
}

namespace leaderboards {

class FakeLeaderboardTimer;

class FakeLeaderboardTimeDisplayer : public engine::Component {
    VIALMIX_TYPE(FakeLeaderboardTimeDisplayer, engine::Component)
public:
    static constexpr const char* kNothingLeft = "-";
    static constexpr int kUnits = 2;

    void Update(const engine::Time&) override { Refresh(); }
    void Refresh();
    // The text for `ticks` of remaining time.
    static std::string RemainingText(services::LocalizationSystem& localization, std::int64_t ticks);

    framework::IntVariable* currentEventDuration = nullptr;
    engine::Handle<ui::TextElement> remainingTime;
    FakeLeaderboardTimer* timer = nullptr;
    services::LocalizationSystem* localizationSystem = nullptr;

private:
    std::int64_t shownSeconds_ = -1;
    int shownLanguage_ = -1;
    const ui::TextElement* shownOn_ = nullptr;
};

}  // namespace leaderboards
