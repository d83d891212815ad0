#pragma once
// Any authenticated call whose caller wants the raw exchange: every answer
// (whatever its status) hands the processor to the callback, an error hands
// none. IsSuccess says whether the last answer was a 200.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/RestAuthenticatedRequest.h"

namespace services {

class GenericRestRequest : public RestAuthenticatedRequest {
public:
    // Called with the processor, or null after an error.
    using Callback = std::function<void(IWebRequestProcessor*)>;

    GenericRestRequest(EngineHTTPMethods method, std::string url, std::string token, Callback callback,
                       const RequestHeaders* headers = nullptr, const RequestBody* body = nullptr);

    static std::shared_ptr<GenericRestRequest> GetRequest(EngineHTTPMethods method, std::string url, std::string token,
                                                          const RequestBody* body, Callback callback);
    // A body from (key, value) pairs in order; the keys must be distinct.
    static RequestBody GetBodyDictionary(const std::vector<std::pair<std::string, engine::Json::Value>>& fields);

    void OnSuccess(IWebRequestProcessor& processor, float requestTime) override;
    void OnEmpty(IWebRequestProcessor& processor, float requestTime) override;
    void OnFail(IWebRequestProcessor& processor, float requestTime) override;
    void OnError(const AbstractRequestError& error) override;
    using RestAuthenticatedRequest::OnError;

    bool IsSuccess() const;

private:
    void Answered(IWebRequestProcessor& processor);

    // The last answer's result; the processor itself is gone once the
    // outcome call returns.
    struct Answer {
        bool success = false;
        int status = 0;
    };
    std::optional<Answer> processor_;
    Callback callback_;
};

}  // namespace services
