#pragma once
// Sign-in with a Google account (no behaviour yet).

#include "services/cloudsave/AbastractAuthProvider.h"

namespace services {

class GoogleAuthentication : public AbastractAuthProvider {
    VIALMIX_TYPE(GoogleAuthentication, AbastractAuthProvider)
public:
    GoogleAuthentication() = default;
    explicit GoogleAuthentication(std::string name) : AbastractAuthProvider(std::move(name)) {}
};

}  // namespace services
