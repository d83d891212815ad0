/*
 * Turns the timer's remaining ticks into localised text. Refresh compares the whole seconds, the
 * language and the target element with those of the last write, and only on a difference calls
 * RemainingText and stores the new three.
 */
#include "leaderboards/simulated/FakeLeaderboardTimeDisplayer.h"

#include "engine/io/DateTime.h"
#include "leaderboards/simulated/FakeLeaderboardTimer.h"
#include "services/localization/LocalizationExtensions.h"
#include "services/localization/LocalizationSystem.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeLeaderboardTimeDisplayer);

std::string FakeLeaderboardTimeDisplayer::RemainingText(services::LocalizationSystem& localization, std::int64_t ticks) {
    constexpr std::int64_t kSecond = engine::DateTime::kTicksPerSecond;
    // Whole units toward zero, as a time span's components are.
    const std::int64_t totalSeconds = ticks / kSecond;
    // For example, 93,784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    const int days = static_cast<int>(totalSeconds / 86'400);
    const int hours = static_cast<int>(totalSeconds / 3'600 % 24);
    const int minutes = static_cast<int>(totalSeconds / 60 % 60);
    const int seconds = static_cast<int>(totalSeconds % 60);
    std::string text =
        services::LocalizationExtensions::GetLocalizedTime(localization, kUnits, days, hours, minutes, seconds);
    return text.empty() ? std::string(kNothingLeft) : text;
}

void FakeLeaderboardTimeDisplayer::Refresh() {
    if (!timer || !localizationSystem || !remainingTime) return;
    // The timer's remaining time is the event's duration in days less its age.
    const std::int64_t ticks = timer->GetRemainingTime();
    // Zero and negative times all count as 0 here, so an ended event does not cause a new write
    // every second.
    const std::int64_t seconds = ticks > 0 ? ticks / engine::DateTime::kTicksPerSecond : 0;
    const int language = static_cast<int>(localizationSystem->CurrentLanguageValue());
    const ui::TextElement* text = remainingTime.Get();
    // The first pass gets through because shownSeconds_ starts at -1, a value seconds never takes.
    if (seconds == shownSeconds_ && language == shownLanguage_ && text == shownOn_) return;
    remainingTime->SetText(RemainingText(*localizationSystem, ticks));
    shownSeconds_ = seconds, shownLanguage_ = language, shownOn_ = text;
}

}  // namespace leaderboards
