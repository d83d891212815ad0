#pragma once
// engine/net: HTTP for the game's services: one request object over libcurl,
// driven by a worker thread (HttpClient) whose results are handed to the
// requests on the main thread once per frame, and the rule of which URLs may
// be fetched at all. Uses core only; no curl type appears in a header.
//
// One HTTP exchange. Made and read on the main thread:
//
//     auto request = engine::HttpRequest::Create("https://example.org/time");
//     request->Send();
//     co_await *request;  // until done; `request` keeps it alive meanwhile
//     if (request->Result() == engine::HttpResult::Success) Use(request->Body());
//
// IsDone, the result fields and onComplete change only inside
// HttpClient::Step on the main thread, never on the worker. A request that is
// refused before any transfer opens (URL rule, too many open transfers, sent
// twice) is done when Send returns; its onComplete runs at the next step.
//
// Bounds: a time-out of kDefaultTimeoutSeconds and a body cap of
// kDefaultMaxBodyBytes unless set; a body past the cap ends as
// DataProcessingError. Redirects are followed by hand, at most kMaxRedirects,
// each hop checked by the URL rule (so https never falls back to http).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,      // no exchange: refused URL, DNS, connect, TLS, time-out, abort
    ProtocolError,        // an answer with status 400 or above
    DataProcessingError,  // an answer the request could not take (body past its cap)
};
const char* HttpResultName(HttpResult result);

class HttpClient;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    static constexpr int kDefaultTimeoutSeconds = 10;
    static constexpr std::size_t kDefaultMaxBodyBytes = 4u * 1024u * 1024u;
    static constexpr int kMaxRedirects = 3;

    // `method` is sent as written ("GET", "POST", or any custom verb).
    static std::shared_ptr<HttpRequest> Create(std::string url, std::string method = "GET");

    // Before Send. An empty value is sent as "Name;" (a header with no value).
    void SetRequestHeader(std::string name, std::string value);
    // A raw body with its content type; an empty body uploads nothing.
    void SetUpload(std::string body, std::string contentType);
    // Whole seconds; 0 or less means the default.
    void SetTimeoutSeconds(int seconds) { options_.timeoutSeconds = seconds > 0 ? seconds : kDefaultTimeoutSeconds; }
    void SetMaxBodyBytes(std::size_t bytes) { options_.maxBodyBytes = bytes; }
    // A PEM file of extra trusted certificate authorities (tests use their own).
    // Peer and host checks stay on whatever is set here.
    void SetCaFile(std::string path) { options_.caFile = std::move(path); }

    // Starts the exchange through HttpClient::Main(). Once per request.
    void Send();
    // Ends a running exchange as ConnectionError ("aborted"); nothing when done.
    void Abort();
    // Abort, and forget the completion callback: for an owner that goes away.
    void Release();

    const std::string& Url() const { return options_.url; }
    const std::string& Method() const { return options_.method; }

    bool IsDone() const { return result_ != HttpResult::InProgress; }
    HttpResult Result() const { return result_; }
    // Why it failed ("" on success): curl's reason, the URL rule's, or "HTTP <status>".
    const std::string& Error() const { return error_; }
    long ResponseCode() const { return status_; }
    const std::string& Body() const { return body_; }
    // Case-insensitive; repeated headers are joined by ", "; "" when absent.
    std::string GetResponseHeader(std::string_view name) const;
    bool HasResponseHeader(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& ResponseHeaders() const { return headers_; }
    // The line a request header is sent as: "Name: value", or "Name;" for an
    // empty value (a bare "Name:" would make curl drop the header).
    static std::string HeaderLine(const std::string& name, const std::string& value);
    // Header names compare without case.
    static bool SameHeaderName(std::string_view a, std::string_view b);

    // Awaited in a routine: resumes in the first pass after the request is done.
    struct Awaiter {
        std::function<bool()> done;
        bool await_ready() const { return done(); }
        bool await_suspend(detail::RoutineCoroutine self) { return detail::SuspendPredicate(self.promise(), done); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const {
        return Awaiter{[this] { return IsDone(); }};
    }

    // Called once on the main thread when the request becomes done.
    std::function<void(HttpRequest&)> onComplete;

    // What HttpClient copies to the worker.
    struct Options {
        std::string url;
        std::string method = "GET";
        std::vector<std::pair<std::string, std::string>> headers;
        std::string upload;
        std::string contentType;
        int timeoutSeconds = kDefaultTimeoutSeconds;
        std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
        std::string caFile;
    };
    const Options& GetOptions() const { return options_; }

private:
    HttpRequest(std::string url, std::string method);

    friend class HttpClient;
    // Main thread, from HttpClient: the exchange's outcome.
    void Finish(HttpResult result, std::string error, long status, std::string body,
                std::vector<std::pair<std::string, std::string>> headers);

    Options options_;
    bool sent_ = false;
    std::uint64_t transferId_ = 0;
    HttpResult result_ = HttpResult::InProgress;
    std::string error_;
    long status_ = 0;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
};

}  // namespace engine
