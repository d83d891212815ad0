#pragma once
// The base of the sign-in providers. Sign-in itself is not built: the
// providers carry their settings and nothing else, and none of them is ever
// asked to sign in.

#include "engine/core/Asset.h"

namespace services {

class AbastractAuthProvider : public engine::Asset {
    VIALMIX_TYPE(AbastractAuthProvider, engine::Asset)
protected:
    AbastractAuthProvider() = default;
    explicit AbastractAuthProvider(std::string name) : engine::Asset(std::move(name)) {}
};

}  // namespace services
