/*
 * Subscribes to the position event while enabled and, for each non-null entry it delivers, fades
 * the pinned row's rank number, score and flag frame over to that entry's values. The medal
 * switches at once, because the rank text to fade is looked up under the icon that is active
 * afterwards. Content is swapped at the end of the fade-out and then faded back in; the callbacks
 * hold handles, so a widget destroyed midway is skipped.
 */
#include "leaderboards/simulated/LeaderboardCurrentPlayerAnimator.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/animation/TweenManager.h"
#include "engine/gui/Image.h"
#include "leaderboards/simulated/LeaderboardCurrentPlayerRow.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(LeaderboardCurrentPlayerAnimator);

namespace {
// Only the address is used: together with the target it identifies the subscription, which is why
// OnDisable can remove it with an empty callback.
constexpr char kPositionTag = 0;

engine::TweenHandle Fade(engine::Graphic* g, float to, float duration) {
    engine::Handle<engine::Graphic> h(g);
    return engine::TweenManager::Main().To([h] { return h.Get() ? h->color.a : 0.f; },
                                           [h](float v) {
                                               if (engine::Graphic* x = h.Get()) x->color.a = v;
                                           },
                                           to, duration);
}
}  // namespace

void LeaderboardCurrentPlayerAnimator::OnEnable() {
    if (onPositionChanged)
        onPositionChanged->Subscribe(framework::Listener<LeaderboardUserEntry*>::ForTarget(
            this, &kPositionTag, [this](LeaderboardUserEntry* e) {
                if (e) UpdatePlayerData(*e);
            }));
}

void LeaderboardCurrentPlayerAnimator::OnDisable() {
    if (onPositionChanged)
        onPositionChanged->Unsubscribe(
            framework::Listener<LeaderboardUserEntry*>::ForTarget(this, &kPositionTag, [](LeaderboardUserEntry*) {}));
}

void LeaderboardCurrentPlayerAnimator::UpdateFromFade(engine::Text* text, std::string value) {
    if (!text) return;
    engine::Handle<engine::Text> h(text);
    Fade(text, 0.f, FADE_DURATION).OnComplete([h, value] {
        if (engine::Text* t = h.Get()) {
            t->text = value;
            Fade(t, 1.f, FADE_DURATION);
        }
    });
}

void LeaderboardCurrentPlayerAnimator::UpdateFlagHolder(int position, float duration) {
    LeaderboardCurrentPlayerRow* row = currentPlayerRow.Get();
    engine::Image* holder = row ? row->FlagHolder() : nullptr;
    if (!holder) return;
    const std::vector<std::string> frames = row->FlagHoldersSprites();
    engine::Handle<engine::Image> h(holder);
    // The frames are captured by value, so the callback does not depend on the row still existing
    // when the fade-out ends.
    Fade(holder, 0.f, duration).OnComplete([h, frames, position, duration] {
        engine::Image* i = h.Get();
        if (!i) return;
        // With 4 frames, position 7 is clamped to 3, the last one. The empty check must come
        // first, since clamp would otherwise get an upper bound of -1.
        if (!frames.empty())
            i->sprite = frames[static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(frames.size()) - 1))];
        Fade(i, 1.f, duration);
    });
}

void LeaderboardCurrentPlayerAnimator::UpdatePlayerData(const LeaderboardUserEntry& entry) {
    LeaderboardCurrentPlayerRow* row = currentPlayerRow.Get();
    if (!row) return;
    // Must run before the search below, which takes the text under whichever icon is active now.
    row->parts.ShowRank(entry.rank);
    engine::Text* rankText = nullptr;
    for (const auto& icon : row->RankIcons())
        if (engine::SceneObject* o = icon.Get(); o && o->ActiveSelf()) rankText = o->GetComponentInChildren<engine::Text>(true);
    if (!rankText) throw std::runtime_error("Text not found.");
    // Ranks count from 0, so rank 0 reads "1"; the flag frame below takes the rank unshifted.
    UpdateFromFade(rankText, std::to_string(entry.rank + 1));
    UpdateFromFade(scoreText.Get(), entry.score);
    UpdateFlagHolder(entry.rank, FADE_DURATION);
}

}  // namespace leaderboards
