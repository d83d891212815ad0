#pragma once
// The progress chooser of the main scene: after a sign-in with an account
// that has progress in the cloud, two columns (this device's progress and the
// cloud's), a row per progress value, and the confirm button, pressable once
// a column is picked. The close button (and the back key) closes it without
// a choice, which keeps the local progress.

#include "engine/core/SceneObject.h"

namespace services {
class CloudStorageSelectProgressController;
}

namespace app {

// Builds the chooser's canvas under `ui` for the state
// "CloudStorageSelectProgressPopup"; it opens on "OnCloudStorageSelectProgress".
services::CloudStorageSelectProgressController* BuildCloudProgressChooser(engine::SceneObject* ui);

}  // namespace app
