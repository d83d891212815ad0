#pragma once
// What one board call answers: a status (an HTTP status, or a negative
// services::ResponseStatusCodes value for an outcome without one) and the
// data, which stands for "no result" (false, -1 or none) on every status but 200.

#include <cstdint>
#include <utility>

namespace leaderboards {

template <class T>
class LeaderboardResponse {
public:
    LeaderboardResponse(std::int32_t responseCode, T data) : responseCode_(responseCode), data_(std::move(data)) {}

    std::int32_t ResponseCode() const { return responseCode_; }
    const T& Data() const { return data_; }

private:
    std::int32_t responseCode_;
    T data_;
};

}  // namespace leaderboards
