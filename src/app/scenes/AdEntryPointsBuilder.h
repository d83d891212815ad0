#pragma once
// The scene's side of the ad entry points: the screens the banner manager
// follows, and the continuation the level-start interstitial hands the
// level back through.

namespace engine {
class SceneObject;
}

namespace app {

void BuildAdEntryPoints(engine::SceneObject* shell);

}  // namespace app
