#pragma once
// One row of the online list. Initialize(index, done): the row is seen (its
// canvas group) exactly when 0 <= index < the list's element count; a row
// outside is done at once (true). A row inside asks the board for the entry
// of that rank: none -> done(false); an entry -> UpdateUIElements, done(true).
// The base shows place (rank + 1), user and score text. Server texts are
// shown with mark-up off.

#include <functional>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Text.h"
#include "leaderboards/online/LeaderboardUserEntry.h"
#include "ui/scroll/ScrollElementBase.h"

namespace leaderboards {

class UI_Leaderboard;
class UI_LeaderboardPlayersScroll;

class UI_LeaderboardPlayer : public ui::ScrollElementBase {
    VIALMIX_TYPE(UI_LeaderboardPlayer, ui::ScrollElementBase)
public:
    engine::Handle<engine::CanvasGroup> canvas;
    engine::Handle<engine::Text> rankText;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> wisdomValueText;

    void SetIndex(int index) override;
    void Initialize(int index, std::function<void(bool)> done);
    virtual void UpdateUIElements(LeaderboardUserEntry entry);
    bool IsShown() const { return shown_; }

protected:
    void Awake() override;

private:
    engine::Handle<UI_LeaderboardPlayersScroll> leaderboardPlayersScroll_;
    engine::Handle<UI_Leaderboard> uiLeaderboard_;
    bool shown_ = false;
};

}  // namespace leaderboards
