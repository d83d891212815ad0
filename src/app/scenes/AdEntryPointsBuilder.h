#pragma once
// The gameplay screen's side of the ad entry points: the continuation the
// level-start interstitial hands the level back through.

namespace engine {
class SceneObject;
}

namespace app {

void BuildAdEntryPoints(engine::SceneObject* shell);

}  // namespace app
