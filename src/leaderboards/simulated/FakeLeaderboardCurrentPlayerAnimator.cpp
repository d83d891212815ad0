/*
 * Shows a changed player entry on the pinned row, either at once or with fades. While enabled it
 * listens for position changes and passes each entry to UpdatePlayerData. Both ways first switch
 * the rank icons, since the text that receives the rank is looked up in the icon that is active
 * afterwards.
 */
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerAnimator.h"

#include "engine/animation/TweenShortcuts.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerRow.h"
#include "leaderboards/simulated/FakeLeaderboardRow.h"
#include "leaderboards/simulated/GraphicProperties.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeLeaderboardCurrentPlayerAnimator);

namespace {
// Only the address matters: it identifies the listener, so OnDisable can remove it with a
// different, empty lambda.
constexpr char kPositionTag = 0;
}  // namespace

void FakeLeaderboardCurrentPlayerAnimator::OnEnable() {
    if (onPositionChanged)
        onPositionChanged->Subscribe(framework::Listener<FakeUserData* const&>::ForTarget(
            this, &kPositionTag, [this](FakeUserData* const& entry) {
                if (entry) UpdatePlayerData(*entry);
            }));
}

void FakeLeaderboardCurrentPlayerAnimator::OnDisable() {
    if (onPositionChanged)
        onPositionChanged->Unsubscribe(
            framework::Listener<FakeUserData* const&>::ForTarget(this, &kPositionTag, [](FakeUserData* const&) {}));
}

// Takes a rank counted from 1. The last icon stands for all ranks without their own: with four
// icons, ranks 1 to 3 light the first three and rank 7 lights the fourth.
void FakeLeaderboardCurrentPlayerAnimator::ToggleRankIcons(const std::vector<engine::Handle<engine::SceneObject>>& icons,
                                                           int rank1) {
    if (icons.empty()) return;
    bool any = false;
    for (std::size_t i = 0; i + 1 < icons.size(); ++i) {
        const bool on = rank1 == static_cast<int>(i) + 1;
        any = any || on;
        if (engine::SceneObject* icon = icons[i].Get()) icon->SetActive(on);
    }
    if (engine::SceneObject* last = icons.back().Get()) last->SetActive(!any);
}

// Depends on ToggleRankIcons having run. An active icon without a text is passed over, and if none
// has one the call throws instead of returning null.
engine::Text* FakeLeaderboardCurrentPlayerAnimator::GetActiveRankingText(
    const std::vector<engine::Handle<engine::SceneObject>>& icons) {
    for (const auto& h : icons)
        if (engine::SceneObject* icon = h.Get(); icon && icon->ActiveSelf())
            if (engine::Text* t = icon->GetComponentInChildren<engine::Text>(true)) return t;
    throw std::runtime_error(kTextNotFound);
}

void FakeLeaderboardCurrentPlayerAnimator::InstantUpdateData(const FakeUserData& entry) {
    FakeLeaderboardCurrentPlayerRow* row = currentPlayerRow.Get();
    if (!row) return;
    ToggleRankIcons(row->RankIcons(), entry.rank + 1);
    engine::Text* rankText = GetActiveRankingText(row->RankIcons());
    currentRankText_ = rankText;
    rankText->text = std::to_string(entry.rank + 1);
    if (engine::Text* s = scoreText.Get()) s->text = std::to_string(entry.score);
    if (engine::Image* holder = row->FlagHolder())
        if (const std::string frame = FakeLeaderboardRow::FrameFor(row->FlagHoldersSprites(), entry.rank); !frame.empty())
            holder->sprite = frame;
}

// Fades out, swaps the number while it is invisible, then fades in, taking twice FADE_DURATION.
// The callback holds a handle because the text may be destroyed before the fade ends.
void FakeLeaderboardCurrentPlayerAnimator::UpdateFromFade(engine::Text* text, int value) {
    if (!text) return;
    engine::Handle<engine::Text> h(text);
    // The value lands also when the fade is cut short.
    engine::FadeTo(GraphicColor(text), 0.f, FADE_DURATION, text->Owner()).OnComplete([h, value] {
        engine::Text* t = h.Get();
        if (!t) return;
        t->text = std::to_string(value);
        engine::FadeTo(GraphicColor(t), 1.f, FADE_DURATION, t->Owner());
    });
}

void FakeLeaderboardCurrentPlayerAnimator::UpdateFlagHolder(int position, float duration) {
    FakeLeaderboardCurrentPlayerRow* row = currentPlayerRow.Get();
    engine::Image* holder = row ? row->FlagHolder() : nullptr;
    if (!holder) return;
    // The frame is chosen before the fade starts. If it is empty the fades still run and the old
    // sprite returns.
    const std::string frame = FakeLeaderboardRow::FrameFor(row->FlagHoldersSprites(), position);
    engine::Handle<engine::Image> h(holder);
    engine::FadeTo(GraphicColor(holder), 0.f, duration, holder->Owner()).OnComplete([h, frame, duration] {
        engine::Image* image = h.Get();
        if (!image) return;
        if (!frame.empty()) image->sprite = frame;
        engine::FadeTo(GraphicColor(image), 1.f, duration, image->Owner());
    });
}

void FakeLeaderboardCurrentPlayerAnimator::UpdatePlayerData(const FakeUserData& newEntry) {
    FakeLeaderboardCurrentPlayerRow* row = currentPlayerRow.Get();
    if (!row) return;
    // The icon switches at once; the rank number, score and frame change halfway through their
    // fades.
    ToggleRankIcons(row->RankIcons(), newEntry.rank + 1);
    engine::Text* rankText = GetActiveRankingText(row->RankIcons());
    currentRankText_ = rankText;
    UpdateFromFade(rankText, newEntry.rank + 1);
    UpdateFromFade(scoreText.Get(), newEntry.score);
    UpdateFlagHolder(newEntry.rank, FADE_DURATION);
}

}  // namespace leaderboards
