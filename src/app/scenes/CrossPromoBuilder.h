#pragma once
// The cross-promotion canvas of the main scene (over every screen) and the
// video and banner templates the cross-promotion service instantiates there.

#include "engine/core/SceneObject.h"

namespace app {

void BuildCrossPromo(engine::SceneObject* ui);
// The templates, for tests that make them under their own parent.
engine::SceneObject* BuildCrossPromoVideo(engine::SceneObject* parent);
engine::SceneObject* BuildCrossPromoBanner(engine::SceneObject* parent);

}  // namespace app
