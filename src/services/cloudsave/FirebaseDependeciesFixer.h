#pragma once
// A service that only reports itself initialised; the sign-in and cloud-save
// services are started after it.

#include "framework/runtime/ActionExtensions.h"
#include "framework/systems/ZamrockSystem.h"

namespace services {

class FirebaseDependeciesFixer : public framework::ZamrockSystem {
    VIALMIX_TYPE(FirebaseDependeciesFixer, framework::ZamrockSystem)
public:
    FirebaseDependeciesFixer() = default;
    explicit FirebaseDependeciesFixer(std::string name) : framework::ZamrockSystem(std::move(name)) {}

    void Initialize() override {
        ZamrockSystem::Initialize();
        framework::ActionExtensions::Fire(onSystemInitialized);
    }
};

}  // namespace services
