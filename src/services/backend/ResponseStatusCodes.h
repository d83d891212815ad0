#pragma once
// The status numbers the backend layer speaks of. The negative ones are the
// layer's own outcomes without an HTTP answer; the others equal the HTTP codes.

#include <cstdint>

namespace services {

enum class ResponseStatusCodes : std::int32_t {
    Cancelled = -1,
    NoConnection = -2,
    ProtocolError = -3,
    ErrorParsing = -4,  // an answer whose JSON could not be read
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    InternalError = 500,
    BadGateway = 502,
};

}  // namespace services
