#pragma once
// Builds and checks the body of one board call. The caller makes the
// validator from the call's inputs, sends nothing unless IsValid, and sends
// GetData() as the body. Bad input never throws: it only makes IsValid false.
//
// A player id is 1 to 64 code points of UTF-8, each a letter or a decimal
// digit of any script (no blank, hyphen or underscore). A country is empty
// or exactly two characters; an absent one is not valid.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "leaderboards/online/LeaderboardKey.h"

namespace leaderboards {

class AbstractDataValidator {
public:
    static constexpr std::size_t MAX_PLAYER_LENGTH = 64;

    virtual ~AbstractDataValidator() = default;

    bool IsValid() const { return isValid_; }
    virtual bool ValidateData() const = 0;
    // The body, members in the call's order.
    virtual engine::Json::Value GetData() const = 0;

    static bool IsValidPlayer(const std::optional<std::string>& player);
    static bool IsValidCountry(const std::optional<std::string>& country);

protected:
    // Each subclass's constructor ends with this, once its inputs are stored.
    void Check() { isValid_ = ValidateData(); }
    // A body starting with "key" (the period's name) and, when given, "country".
    static engine::Json::Value KeyAndCountry(KeyType key, const std::optional<std::string>& country);

private:
    bool isValid_ = false;
};

}  // namespace leaderboards
