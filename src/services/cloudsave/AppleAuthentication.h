#pragma once
// Sign-in with an Apple account (no behaviour yet): keeps the account's user
// id in "_appleUserId".

#include "framework/variables/StringVariable.h"
#include "services/cloudsave/AbastractAuthProvider.h"

namespace services {

class AppleAuthentication : public AbastractAuthProvider {
    VIALMIX_TYPE(AppleAuthentication, AbastractAuthProvider)
public:
    AppleAuthentication() = default;
    explicit AppleAuthentication(std::string name) : AbastractAuthProvider(std::move(name)) {}

    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_appleUserId", appleUserId);
    }

    framework::StringVariable* appleUserId = nullptr;
};

}  // namespace services
