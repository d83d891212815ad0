/*
 * Fills one row of the players list from the event selected by the scroll view above it. Rows are
 * reused for other places, so SetIndex sets the row's visibility, texts and reward box again on
 * each call.
 */
#include "leaderboards/events/UI_EventsPlayer.h"

#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/events/UI_EventsPlayersScrollView.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_EventsPlayer);

void UI_EventsPlayer::Awake() {
    list_ = Owner()->GetComponentInParent<UI_EventsPlayersScrollView>(true);
    if (!canvas) canvas = GetComponent<engine::CanvasGroup>();
    for (const auto& t : {rankText, nameText, scoreText})
        if (engine::Text* text = t.Get()) text->richText = false;
}

void UI_EventsPlayer::SetShown(bool shown) {
    shown_ = shown;
    if (engine::CanvasGroup* g = canvas.Get()) {
        g->alpha = shown ? 1.f : 0.f;
        g->interactable = g->blocksRaycasts = shown;
    }
}

void UI_EventsPlayer::SetIndex(int index) {
    ScrollElementBase::SetIndex(index);
    const UI_EventsPlayersScrollView* list = list_.Get();
    const EventData* e = list ? list->Selected() : nullptr;
    // The event is tested before its players are read; a row without a player hides and keeps its
    // old texts unseen.
    if (!e || index < 0 || static_cast<std::size_t>(index) >= e->players.size()) {
        SetShown(false);
        return;
    }
    SetShown(true);
    const CohortPlayerEntry& player = e->players[static_cast<std::size_t>(index)];
    if (engine::Text* t = rankText.Get()) t->text = std::to_string(index + 1);
    if (engine::Text* t = scoreText.Get()) t->text = std::to_string(player.score);
    if (engine::Text* t = nameText.Get()) t->text = player.GetUserData("username");
    engine::Image* box = rewardBox.Get();
    if (!box) return;
    std::optional<std::string> sprite;
    // Rewards are looked up by the index counted from 0, not by the shown rank: the row that reads
    // 1 asks for key 0.
    if (const auto quality = e->rewardsQuality.find(index); quality != e->rewardsQuality.end())
        if (ZamrockGameConfig_Events* config = list->eventsSystem ? list->eventsSystem->config() : nullptr)
            sprite = config->RewardSprite(quality->second);
    // Set both ways, because a reused row may still show the box of its former place.
    box->Owner()->SetActive(sprite.has_value());
    if (sprite) {
        box->sprite = *sprite;
        box->SetNativeSize();
    }
}

}  // namespace leaderboards
