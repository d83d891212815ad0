#pragma once
// A stand-in provider for developers' own data. It holds no account: an
// e-mail address and a password in the repository would be a secret in the
// clear, so a developer who wants a test account signs it in by hand. The
// shipped data makes no asset of this type.

#include "services/cloudsave/AbastractAuthProvider.h"

namespace services {

class EditorDummyAuthentication : public AbastractAuthProvider {
    VIALMIX_TYPE(EditorDummyAuthentication, AbastractAuthProvider)
public:
    EditorDummyAuthentication() = default;
    explicit EditorDummyAuthentication(std::string name) : AbastractAuthProvider(std::move(name)) {}
};

}  // namespace services
