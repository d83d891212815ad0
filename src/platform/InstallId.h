#pragma once
// This installation's own id, for reports the player sends (feedback): 32
// random hexadecimal digits made the first time it is asked for (the game
// asks at start) and kept in the preference store under kKey. It is never
// derived from the machine, so two installs on one machine differ and
// nothing about the machine can be read back from it.

#include <string>

namespace platform {

class InstallId {
public:
    static constexpr const char* kKey = "install_id";

    // The stored id; made and stored when there is none (or it is not 32 hex digits).
    static std::string Get();
    // 32 fresh random hexadecimal digits.
    static std::string Make();
};

}  // namespace platform
