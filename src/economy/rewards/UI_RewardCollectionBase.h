#pragma once
// How a reward view plays its collection. The base plays nothing: it reports
// the reward collected, then the progress complete, each only when attached.
// A concrete animation overrides OnCollected to play first and report the
// progress from 0 to 1 as it goes.

#include <functional>

#include "engine/core/Asset.h"

namespace engine {
class SceneObject;
}

namespace economy {

class UI_RewardCollectionBase : public engine::Asset {
    VIALMIX_TYPE(UI_RewardCollectionBase, engine::Asset)
public:
    UI_RewardCollectionBase() = default;

    virtual void OnCollected(engine::SceneObject* reward, const std::function<void()>& onRewardCollected,
                             const std::function<void(float)>& onProgressChanged);
};

}  // namespace economy
