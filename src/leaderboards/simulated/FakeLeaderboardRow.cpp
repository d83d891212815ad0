/*
 * Fills a pooled list row from one leaderboard entry and can read the shown position back from it.
 * Awake finds the scroll and the board above the row and saves the background's picture;
 * Initialize then takes an index, asks that board for the entry and passes it to UpdateUIElements,
 * which sets the parts one after another. The static helpers work only on the images, texts and
 * lists they are given, so they need no row.
 */
#include "leaderboards/simulated/FakeLeaderboardRow.h"

#include <algorithm>
#include <charconv>

#include "leaderboards/simulated/Extensions.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardScroll.h"
#include "leaderboards/simulated/FakeUiLeaderboard.h"
#include "leaderboards/simulated/LeaderboardSprites.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeLeaderboardRow);

// The sprite read here is the one ClearBackgroundOverride puts back, so the background must still
// have its own picture when this runs.
void FakeLeaderboardRow::Awake() {
    if (engine::Image* b = background.Get()) data_.backgroundSprite = b->sprite;
    data_.scroll = Owner()->GetComponentInParent<FakeLeaderboardScroll>(true);
    data_.board = Owner()->GetComponentInParent<FakeUiLeaderboard>(true);
    data_.woke = true;
}

void FakeLeaderboardRow::ClearBackgroundOverride() {
    // Until Awake has run the saved sprite is empty, and writing it would blank the background;
    // hence the test of woke.
    if (engine::Image* b = background.Get(); b && data_.woke) b->sprite = data_.backgroundSprite;
}

void FakeLeaderboardRow::Initialize(int index) {
    ScrollElementBase::SetIndex(index);
    // Done before the checks below, so a row moved to an index outside the list loses the player's
    // highlight although its texts stay as they were.
    ClearBackgroundOverride();
    FakeLeaderboardScroll* scroll = data_.scroll.Get();
    FakeUiLeaderboard* board = data_.board.Get();
    if (!scroll || !board || index < 0 || index >= scroll->TotalNumberOfElements()) return;
    if (const FakeUserData* entry = board->GetData(index)) UpdateUIElements(*entry);
}

// With 4 icons, ranks 0 to 2 light the icon of the same number, ranks 3 and 57 both light icon 3,
// and a negative rank lights icon 0.
void FakeLeaderboardRow::ShowRankIcon(const std::vector<engine::Handle<engine::SceneObject>>& icons, int rank) {
    if (icons.empty()) return;
    const int shown = std::clamp(rank, 0, static_cast<int>(icons.size()) - 1);
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (engine::SceneObject* icon = icons[i].Get()) icon->SetActive(static_cast<int>(i) == shown);
}

// An empty list gives an empty name, which UpdateFlagHolder takes as "leave the frame alone".
std::string FakeLeaderboardRow::FrameFor(const std::vector<std::string>& frames, int position) {
    if (frames.empty()) return {};
    return frames[static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(frames.size()) - 1))];
}

void FakeLeaderboardRow::UpdateRank(int rank) {
    ShowRankIcon(rankIcons, rank);
    if (engine::Text* t = lowerRankText.Get()) t->text = std::to_string(rank + 1);
}

void FakeLeaderboardRow::UpdateUsername(const std::string& name) {
    if (engine::Text* t = playerName.Get()) {
        t->text.clear();
        Extensions::SetName(name, t);
    }
}

void FakeLeaderboardRow::UpdateFlagHolder(int position) {
    engine::Image* holder = flagHolder.Get();
    const std::string frame = FrameFor(flagHolderSprites, position);
    if (holder && !frame.empty() && holder->sprite != frame) holder->sprite = frame;
}

bool FakeLeaderboardRow::ShowFlag(engine::Image* image, engine::Text* codeText, const std::string& code,
                                  const std::string& fallback) {
    const auto sprite = LeaderboardSprites::Flag(code);
    if (image) image->sprite = sprite ? *sprite : fallback;
    // The code is written only beside its own flag, so the fallback picture never carries a
    // country code.
    if (codeText) codeText->text = sprite ? code : std::string();
    return sprite.has_value();
}

bool FakeLeaderboardRow::ShowAvatar(engine::Image* image, const std::string& id) {
    const auto sprite = LeaderboardSprites::Avatar(id);
    if (image && sprite) image->sprite = *sprite;
    return sprite.has_value();
}

void FakeLeaderboardRow::TryShowDefaultFlag() {
    if (engine::Image* f = flag.Get()) f->sprite = defaultFlag;
    if (engine::Text* t = flagCode.Get()) t->text.clear();
}

// Reads the position from the scene, not from a stored index. The loop stops before the last icon
// because that one stands for all lower places and only the text tells them apart: with 4 icons,
// icon 1 active gives 1, while icon 3 active over the text "58" gives 57.
int FakeLeaderboardRow::DisplayedPosition() const {
    for (std::size_t i = 0; i + 1 < rankIcons.size(); ++i)
        if (engine::SceneObject* icon = rankIcons[i].Get(); icon && icon->ActiveSelf()) return static_cast<int>(i);
    const engine::Text* t = lowerRankText.Get();
    if (!t) return -1;
    int shown = 0;
    const char* end = t->text.data() + t->text.size();
    auto [p, ec] = std::from_chars(t->text.data(), end, shown);
    // The whole text must be a number: "58th" stops before the end and an empty text fails to
    // parse, so both give -1.
    return ec == std::errc() && p == end ? shown - 1 : -1;
}

void FakeLeaderboardRow::UpdateUIElements(const FakeUserData& entry) {
    UpdateRank(entry.rank);
    if (engine::Text* s = score.Get()) s->text = std::to_string(entry.score);
    UpdateUsername(entry.name);
    // A missing variable counts as not being the level-end board. When it is that board, the
    // background is not touched here.
    if (!isLevelEndLeaderboard || !isLevelEndLeaderboard->Value()) {
        const bool isPlayer = leaderboardCaching && entry.rank == leaderboardCaching->CurrentUserRank();
        // The other branch matters for reused rows: one that showed the player before must get its
        // own picture back.
        if (isPlayer && background.Get()) background->sprite = highlightBackground;
        else ClearBackgroundOverride();
    }
    UpdateFlagHolder(entry.rank);
    // The loads finish at once: the sprites are in the catalog or nowhere.
    if (!ShowFlag(flag.Get(), flagCode.Get(), entry.countryCode, defaultFlag)) TryShowDefaultFlag();
    ShowAvatar(avatar.Get(), entry.avatarId);
}

}  // namespace leaderboards
