#pragma once
// One HTTP exchange of a request: made with everything the exchange needs,
// run as a routine polled once per frame, then asked about the result. Its
// result must be read before it is destroyed (destroying it releases the
// engine request). Main thread only.
//
// "Success" here means an HTTP answer arrived, whatever its status (404 and
// 500 are successes at this level; the request judges the status).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class HttpRequest;
}

namespace services {

// Response headers: one entry per header, each a list of exactly one value.
using ResponseHeaders = std::map<std::string, std::vector<std::string>>;

class IWebRequestProcessor {
public:
    virtual ~IWebRequestProcessor() = default;

    // 0 unless the background sender stores its task id here.
    virtual std::int32_t RequestId() const = 0;
    virtual void SetRequestId(std::int32_t id) = 0;
    virtual engine::HttpRequest* GetEngineWebRequest() = 0;
    virtual engine::Routine SendWebRequest() = 0;
    virtual std::string GetURI() const = 0;
    // The engine's reason, absent when the exchange had none.
    virtual std::optional<std::string> GetError() const = 0;
    virtual std::int32_t GetStatusCode() const = 0;
    virtual std::string GetResponseBody() const = 0;
    // Absent when the answer had no headers.
    virtual std::optional<ResponseHeaders> GetResponseHeaders() const = 0;
    virtual std::optional<std::vector<std::string>> GetResponseHeader(const std::string& headerKey) const = 0;
    // The headers as a JSON object of arrays; "" when there are none.
    virtual std::string GetResponseHeadersString() const = 0;
    virtual bool HasResponseHeader(const std::string& headerKey) const = 0;
    // Length of the body text in 16-bit text units.
    virtual std::int32_t GetResponseUtf8Length() const = 0;
    virtual std::int64_t GetResponseByteLength() const = 0;
    // Finished with an HTTP answer.
    virtual bool IsSuccess() const = 0;
    // Finished without one.
    virtual bool HasErrors() const = 0;
    virtual bool IsComplete() const = 0;
    // Releases the engine request; the result is gone afterwards.
    virtual void Dispose() = 0;
};

}  // namespace services
