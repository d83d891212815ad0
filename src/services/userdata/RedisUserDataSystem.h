#pragma once
// The user-data service (the player's record on the leaderboard service). For
// now only a service that other assets can hold a reference to; its
// configuration and requests come with the cloud save.

#include "framework/systems/ZamrockSystem.h"

namespace services {

class RedisUserDataSystem : public framework::ZamrockSystem {
    VIALMIX_TYPE(RedisUserDataSystem, framework::ZamrockSystem)
public:
    RedisUserDataSystem() = default;
    explicit RedisUserDataSystem(std::string name) : framework::ZamrockSystem(std::move(name)) {}
};

}  // namespace services
