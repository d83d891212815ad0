#pragma once
// The sign-in service. For now only a service that other assets can hold a
// reference to; sign-in itself, its providers and its variables come with the
// cloud save.

#include "framework/systems/ZamrockSystem.h"

namespace services {

class AuthSystem : public framework::ZamrockSystem {
    VIALMIX_TYPE(AuthSystem, framework::ZamrockSystem)
public:
    AuthSystem() = default;
    explicit AuthSystem(std::string name) : framework::ZamrockSystem(std::move(name)) {}
};

}  // namespace services
