#pragma once
// Where a floating bubble starts: a point drawn uniformly over its move
// area, kept whole inside it (the bubble's own size taken off each side), as
// a world position. Installs GetRandomPosition as the position promise's
// provider when it starts. The bubble's parent is the move area (the point is
// in the parent's local space, about its centre).

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "framework/runtime/Vector3Promise.h"

namespace economy {

class FloatingBubbleRandomPositionSetter : public engine::Component {
    VIALMIX_TYPE(FloatingBubbleRandomPositionSetter, engine::Component)
public:
    framework::Vector3Promise* floatingBubbleStartPositionPromise = nullptr;
    engine::Handle<engine::RectTransform> bubbleRectTransform;
    engine::Handle<engine::RectTransform> bubbleMoveArea;

    engine::Vec3 GetRandomPosition() const;

protected:
    void Start() override;
};

}  // namespace economy
