#pragma once
// Which progress the player keeps after signing in with an account that
// already has progress in the cloud.

namespace services {

enum class SelectedProgressLocation : int { None = 0, Local = 1, Cloud = 2 };

}  // namespace services
