#pragma once
// The base of every backend request: an id, a JSON body kept as an ordered
// object, a header map, and the two outcome callbacks, completion (with the
// processor and the elapsed seconds) or error. A request receives exactly one
// of them, from the request manager or the background sender, and is then
// disposed by its sender unless it was queued again meanwhile.
//
// Requests are shared objects (make them with std::make_shared): the manager
// holds the ones it sends. Ids come from one counter for the process, 1 for
// the first request of any kind. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/io/Json.h"
#include "framework/events/Action.h"
#include "services/backend/EngineWebRequestProcessor.h"

namespace services {

class AbstractRequestError;
class WebRequestEmitter;

using OnWebRequestCompleteHandler = framework::Action<IWebRequestProcessor&, float>;
using OnWebRequestErrorHandler = framework::Action<const AbstractRequestError&>;
// The JSON body: an object whose members keep the order they were added in.
using RequestBody = engine::Json::Value;

// How TryApplyResponse reads: by default null members are skipped, so they
// leave the target's value alone.
struct JsonReaderSettings {
    bool skipNullValues = true;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static constexpr std::string_view AUTHORIZATION_HEADER = "Authorization";

    virtual ~WebRequest() = default;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::int64_t RequestId;
    RequestBody bodyDictionary = RequestBody::object();
    RequestHeaders headerDictionary;
    // Every request uses the default; tests shorten it.
    int timeoutSeconds = EngineWebRequestProcessor::DefaultEngineWebRequestTimeoutInSeconds;

    static const JsonReaderSettings& DefaultJsonSerializerSettings();

    virtual std::string ToString() const;
    virtual std::string GetUrl() const = 0;
    // One attempt only: no request asks for another.
    virtual bool NeedsRetry(IWebRequestProcessor* processor, int tryCount);
    virtual engine::Routine SendWebRequest(IWebRequestProcessor& processor, int tryCount);
    // The whole dictionary as compact JSON ("{}" when empty).
    virtual std::optional<std::string> GetRequestBody() const;
    // The headers as a JSON object, the Authorization value shown as
    // "Bearer ***": it serves logs, and a token never goes to one.
    virtual std::string GetRequestHeader() const;
    virtual bool BuildRequest() = 0;
    virtual EngineHTTPMethods GetRequestMethod() const = 0;
    virtual TextEncoding GetEncoding() const = 0;
    virtual void HandleRequestResponse(IWebRequestProcessor& processor, float requestTime);
    virtual void HandleRequestError(const AbstractRequestError& error);
    virtual std::unique_ptr<WebRequestEmitter> CreateNewWebRequestEmitter() const = 0;
    virtual std::string GetEmitterName() const = 0;
    // Drops both callbacks; a disposed request takes no new listener.
    virtual void Dispose();

    // A processor for one attempt, or none when BuildRequest answers false.
    std::unique_ptr<IWebRequestProcessor> GetWebRequestProcessor();

    // To the back or the front of its emitter's queue, or to the background
    // sender with a period of 100 ms. Each returns the request.
    std::shared_ptr<WebRequest> Queue();
    std::shared_ptr<WebRequest> QueueFirst();
    std::shared_ptr<WebRequest> QueueOnBackgroundTask();
    void Cancel();

    // Replaces the body by `body` (an object).
    void SetDictionary(RequestBody body) { bodyDictionary = std::move(body); }

    void AddCompleteListener(OnWebRequestCompleteHandler::ListenerType listener);
    void RemoveCompleteListener(const OnWebRequestCompleteHandler::ListenerType& listener);
    void AddErrorListener(OnWebRequestErrorHandler::ListenerType listener);
    void RemoveErrorListener(const OnWebRequestErrorHandler::ListenerType& listener);

    bool IsDisposed() const { return isDisposed_; }

    // The text of a header map for logs, with any token hidden.
    static std::string HeadersForLog(const RequestHeaders& headers);

protected:
    WebRequest();

    // Fills `target` from JSON text through its nlohmann from_json, which
    // assigns the members the text holds. False, with `target` as far as it
    // was filled, when the text cannot be read for any reason.
    template <class T>
    bool TryApplyResponse(std::string_view json, T& target, const JsonReaderSettings* settings = nullptr) const {
        auto parsed = engine::Json::Parse(json);
        if (!parsed.ok) return false;
        if ((settings ? *settings : DefaultJsonSerializerSettings()).skipNullValues) DropNulls(parsed.value);
        try {
            from_json(parsed.value, target);
            return true;
        } catch (...) {
            return false;
        }
    }

    static void DropNulls(engine::Json::Value& value);

    OnWebRequestCompleteHandler onRequestComplete_;
    OnWebRequestErrorHandler onRequestError_;

private:
    bool isDisposed_ = false;
};

// Runs one outcome call of `request`; what it throws is logged, not passed
// on, so its sender still releases the processor and the request.
void DeliverOutcome(const WebRequest& request, const std::function<void()>& outcome);

}  // namespace services
