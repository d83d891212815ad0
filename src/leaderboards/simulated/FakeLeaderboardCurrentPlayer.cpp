/*
 * Fills the player's pinned row from the entry the parent board supplies. Awake finds the board,
 * Initialize fetches the entry and hands it to the virtual UpdateUIElements, and the row class
 * overrides that to write the widgets.
 */
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayer.h"

#include "leaderboards/simulated/Extensions.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerRow.h"
#include "leaderboards/simulated/FakeLeaderboardRow.h"
#include "leaderboards/simulated/FakeUiLeaderboard.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeLeaderboardCurrentPlayer);
VIALMIX_REGISTER_TYPE(FakeLeaderboardCurrentPlayerRow);

// Until this has run there is no board, and Initialize returns false.
void FakeLeaderboardCurrentPlayer::Awake() { uiLeaderboard_ = Owner()->GetComponentInParent<FakeUiLeaderboard>(true); }

bool FakeLeaderboardCurrentPlayer::Initialize() {
    FakeUiLeaderboard* board = Board();
    const FakeUserData* entry = board ? board->GetCurrentPlayer() : nullptr;
    if (!entry) return false;
    UpdateUIElements(*entry);
    return true;
}

bool FakeLeaderboardCurrentPlayerRow::UpdateUIElements(const FakeUserData& entry) {
    if (engine::Text* t = playerName.Get()) t->text.clear();
    FakeLeaderboardRow::ShowRankIcon(rankIcons, entry.rank);
    // Ranks count from 0, so rank 0 is shown as 1; the icon and frame helpers take the uncorrected
    // rank.
    if (engine::Text* t = lowerRankText.Get()) t->text = std::to_string(entry.rank + 1);
    const std::string frame = FakeLeaderboardRow::FrameFor(flagHoldersSprites, entry.rank);
    // An empty frame name keeps the present sprite.
    if (engine::Image* h = flagHolder.Get(); h && !frame.empty()) h->sprite = frame;
    if (engine::Text* s = score.Get()) s->text = std::to_string(entry.score);
    Extensions::SetName(entry.name, playerName.Get());
    FakeLeaderboardRow::ShowFlag(flag.Get(), flagCode.Get(), entry.countryCode, flag.Get() ? flag->sprite : "");
    FakeLeaderboardRow::ShowAvatar(avatar.Get(), entry.avatarId);
    return true;
}

// Reads the live entry instead of the snapshot, so a changed name shows without a new copy.
void FakeLeaderboardCurrentPlayerRow::UpdateUsername() {
    if (leaderboardCaching && leaderboardCaching->CurrentUser())
        Extensions::SetName(leaderboardCaching->CurrentUser()->name, playerName.Get());
}

}  // namespace leaderboards
