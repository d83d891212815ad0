#pragma once
// A coin counter with the coin flight that lands on it: the counter (coin
// icon and balance), the coin burst, its particle progress booking the
// pending coins, the reward giver crediting one coin per arrival and the
// coin animator. Every reward screen that flies coins builds one.

#include <string>

#include "app/scenes/UiKit.h"

namespace economy {
class RewardsGiver;
}
namespace framework {
class SimpleEvent;
class Vector2IntEvent;
}
namespace ui {
class CoinsAnimator;
class SecventialFader;
}

namespace app {

struct CoinFlight {
    ui::CoinsAnimator* animator = nullptr;
    economy::RewardsGiver* giver = nullptr;
    // Fades the counter in and out.
    ui::SecventialFader* counterFader = nullptr;
    engine::SceneObject* counter = nullptr;
};

// The coin icon and the balance on a small panel; `icon` is set to the icon.
engine::Image* BuildCoinCounter(engine::SceneObject* parent, const kit::Place& place, engine::Image** icon = nullptr);

// `area` is the flight's space (coins fly within it, from its centre at
// (0, 0)); the counter sits at `counterPlace` in it. `start` (optional)
// starts a flight; `ended` is raised when a flight without its own end
// event has landed.
CoinFlight BuildCoinFlight(engine::SceneObject* area, const kit::Place& counterPlace, framework::Vector2IntEvent* start,
                           framework::SimpleEvent* ended);

}  // namespace app
