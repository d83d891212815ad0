#pragma once
// Forward declarations of the game's own types that named event assets carry.
// The framework only names them; the areas that define them include this
// header's users and plug in without the framework depending on them.
// Reference-like objects (components, assets, entries others keep) travel as
// pointers, small records built at the raise site travel as values.

#include <cstdint>

namespace engine {
class SceneObject;
class Collider2D;
struct Vec2;
struct Vec3;
}  // namespace engine

namespace gameplay {
class BottleController;
struct SaveCommand;
struct Move;
class OnboardingTarget;
}  // namespace gameplay

namespace ui {
struct GenericPopupButton;
}  // namespace ui

namespace economy {
class Resource;
class ResourceReward;
class ItemEntry;
}  // namespace economy

namespace leaderboards {
class FakeUserData;
class LeaderboardUserEntry;
}  // namespace leaderboards

namespace services {
enum class SelectedProgressLocation : int;
}  // namespace services

namespace framework {
// The class library's base event-arguments object; nothing in the game fills it.
struct EventArgs {};
}  // namespace framework
