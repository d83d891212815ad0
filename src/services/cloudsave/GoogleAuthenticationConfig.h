#pragma once
// The OAuth 2.0 web client ids of the Google sign-in service. Client ids are
// settings of the asset; the repository holds placeholders only.

#include <string>

#include "engine/core/Asset.h"
#include "services/backend/EndpointsConfigVariable.h"

namespace services {

class GoogleAuthenticationConfig : public engine::Asset {
    VIALMIX_TYPE(GoogleAuthenticationConfig, engine::Asset)
public:
    static constexpr const char* kPlaceholderDevWebClientId = "dev-web-client-id.invalid";

    GoogleAuthenticationConfig() = default;
    explicit GoogleAuthenticationConfig(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "ProdWebClientId", "DevWebClientId", "EndpointsConfig".
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("ProdWebClientId", prodWebClientId);
        v.Field("DevWebClientId", devWebClientId);
        v.Field("EndpointsConfig", endpointsConfig);
    }

    std::string prodWebClientId;
    std::string devWebClientId = kPlaceholderDevWebClientId;
    EndpointsConfigVariable* endpointsConfig = nullptr;
};

}  // namespace services
