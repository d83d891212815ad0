#include "economy/rewards/FloatingBubbleRandomPositionSetter.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldTransform.h"

namespace economy {

VIALMIX_REGISTER_TYPE(FloatingBubbleRandomPositionSetter);

engine::Vec3 FloatingBubbleRandomPositionSetter::GetRandomPosition() const {
    engine::RectTransform* bubble = bubbleRectTransform.Get();
    engine::RectTransform* area = bubbleMoveArea.Get();
    if (!bubble || !area) return {};
    const engine::Vec2 room = area->Size() - bubble->Size();
    const float hx = std::max(0.f, room.x * 0.5f), hy = std::max(0.f, room.y * 0.5f);
    const engine::Vec3 local{engine::Random::Range(-hx, hx), engine::Random::Range(-hy, hy), 0.f};
    engine::SceneObject* parent = bubble->Owner()->Parent();
    return parent ? engine::WorldTransform::TransformPoint(*parent, local) : local;
}

void FloatingBubbleRandomPositionSetter::Start() {
    if (!floatingBubbleStartPositionPromise) return;
    engine::Handle<FloatingBubbleRandomPositionSetter> self(this);
    floatingBubbleStartPositionPromise->Set([self] { return self ? self->GetRandomPosition() : engine::Vec3{}; });
}

}  // namespace economy
