#pragma once
// What the win-screen conductor asks of each of its animators, and what the
// bars ask of the chest, the unlock tables and the leaderboards. The chest and
// the leaderboards live in areas the screens may not use, so the scene wires
// adapters over them. A sequence handed back is paused unless said otherwise;
// the caller plays it. A signal handed in is set once the step is over (by
// the animator itself, or by whoever answers the popup it opened).

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace ui {

class IStarsAnimator {
public:
    virtual ~IStarsAnimator() = default;
    virtual engine::Sequence CreateStarsSequence() = 0;
};

class IStripAnimator {
public:
    virtual ~IStripAnimator() = default;
    virtual engine::Sequence CreateStripAnimation() = 0;
};

class ITitleAnimator {
public:
    virtual ~ITitleAnimator() = default;
    virtual engine::Sequence CreateTitleSequence() = 0;
    virtual engine::Sequence CreateDecreaseTitleSequence() = 0;
};

class IRewardProgressAnimator {
public:
    virtual ~IRewardProgressAnimator() = default;
    virtual bool IsRewardAvailable() const = 0;
    // None when the chest feature is off.
    virtual engine::Sequence CreateRewardProgressSequence(engine::Signal signal) = 0;
};

class IRewardsAnimator {
public:
    virtual ~IRewardsAnimator() = default;
    virtual int NextBottleLevel() const = 0;
    virtual int NextBackgroundLevel() const = 0;
    virtual bool HasBottleAnimation() const = 0;
    virtual bool HasBackgroundAnimation() const = 0;
    virtual engine::Sequence CreateBottleAnimation(engine::Signal signal) = 0;
    virtual engine::Sequence CreateBackgroundAnimation(engine::Signal signal) = 0;
};

// Fades the win screen's middle out before a leaderboard opens over it.
class ILeaderboardFadeAnimator {
public:
    virtual ~ILeaderboardFadeAnimator() = default;
    // Returned playing.
    virtual engine::Sequence CreateFadeOutSequence() = 0;
};

// A leaderboard screen's level-end showing. The screen starts it itself when
// it opens at a level end; the win screen only holds it.
class ILeaderboardAnimator {
public:
    virtual ~ILeaderboardAnimator() = default;
    virtual engine::Routine PlayAnimation() = 0;
};

class INextLevelButtonAnimator {
public:
    virtual ~INextLevelButtonAnimator() = default;
    virtual engine::Sequence CreateNextLevelButtonSequence(std::function<void()> end) = 0;
};

// The progress chest as its bar sees it.
class IChestProgress {
public:
    virtual ~IChestProgress() = default;
    virtual int Progress() const = 0;
    virtual int PointsToUnlock() const = 0;
    // Draws the prize, keeps it and empties the progress.
    virtual void OpenChest() = 0;
    // Something (the chest-opening screen) follows the chest-open event.
    virtual bool HasOpenListener() const = 0;
};

// One unlock table (bottle skins or backgrounds) as its bar sees it. An entry
// unlocks at level `level` + 1.
class IUnlockTable {
public:
    struct Entry {
        std::string key;
        int level = 0;
    };
    virtual ~IUnlockTable() = default;
    // In the table's order.
    virtual std::vector<Entry> Entries() const = 0;
    // Something of this table unlocked at the level just won.
    virtual bool HasUnlockedAtCurrentLevel() const = 0;
};

// A leaderboard's result for the level just won.
class ILeaderboardResults {
public:
    virtual ~ILeaderboardResults() = default;
    virtual int OldPosition() const = 0;
    virtual int NewPosition() const = 0;
    // The online exchange is over (the simulated board is always ready).
    virtual bool ResponseProcessed() const { return true; }
    virtual bool CanPlayLeaderboard() const { return true; }
};

// The prize of an ended leaderboard event, as the prize view reads it.
struct LeaderboardPrizeAmounts {
    int coins = 0;
    int hints = 0;
    int undos = 0;
    int inversions = 0;
    int extraBottles = 0;
};

// The pending prize of the last ended leaderboard event (persisted).
class IPendingPrize {
public:
    virtual ~IPendingPrize() = default;
    virtual bool HasPrize() const = 0;
    virtual LeaderboardPrizeAmounts Amounts() const = 0;
    virtual void Clear() = 0;
};

// A wallet the prize view credits: its icon and a direct raise of its value
// (no award event: the prize is no income the analytics count).
class IPrizeWallet {
public:
    virtual ~IPrizeWallet() = default;
    virtual std::string Icon() const = 0;
    virtual void Add(int amount) = 0;
};

}  // namespace ui
