#pragma once
// A drifting decoration: every frame it moves `direction` × frame time ×
// `speed` along its own axes (when `move`), and once its world y is at or
// below `yReset` it jumps to world (a random x in `resetXRange`, `resetY`, 0).
// `speed` is drawn from `speedRange` (both ends included) when it wakes.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace framework {

class MoveAndReset : public engine::Component {
    VIALMIX_TYPE(MoveAndReset, engine::Component)
public:
    bool move = true;
    engine::Vec3 direction{0.f, 1.f, 0.f};
    engine::Vec2 speedRange{1.f, 1.f};
    engine::Vec2 resetXRange{0.f, 0.f};
    float yReset = 0.f;
    float resetY = 0.f;
    float speed = 0.f;

protected:
    void Awake() override;
    void Update(const engine::Time& time) override;
};

}  // namespace framework
