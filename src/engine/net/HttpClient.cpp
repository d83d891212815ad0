/*
 * Carries requests from the main thread to a curl worker and brings their results back. Start
 * checks the URL and the open-transfer limit, then submits a Transfer with its own copy of the
 * options; the worker runs it, following redirects itself, and publishes an Outcome that Step
 * matches to the request by id. The two threads share the submitted, aborted and finished queues,
 * under one mutex held just long enough to push or swap. Ids are not reused, so an Outcome that
 * arrives after its request was aborted finds no entry in open_ and is dropped.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlPolicy.h"

namespace engine {

namespace {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// What the worker knows of one exchange; the request itself never leaves the
// main thread.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest::Options options;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string body;
    HeaderList headers;
    bool overflow = false;
    int redirects = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first, since it refers to the header list until it is cleaned up. A
        // handle still in the multi must be removed from it before this runs.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

struct Outcome {
    std::uint64_t id = 0;
    HttpResult result = HttpResult::ConnectionError;
    std::string error;
    long status = 0;
    std::string body;
    HeaderList headers;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // A chunk that would pass the limit is refused whole: with a limit of 10 and 8 bytes held, 2
    // more fit, while 3 more make 11 and end the transfer. The flag lets Complete tell this from a
    // connection error.
    if (t->body.size() + n > t->options.maxBodyBytes) {
        t->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    // Each response (an interim 100, a redirect) starts with its status line:
    // only the last response's headers count.
    if (line.rfind("HTTP/", 0) == 0) {
        t->headers.clear();
        return n;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    std::string name = Trim(line.substr(0, colon));
    std::string value = Trim(line.substr(colon + 1));
    if (name.empty()) return n;
    // Repeated headers are folded into one entry whatever their case: "Vary: A" then "vary: B"
    // leaves Vary with "A, B". So a name occurs once in the list.
    for (auto& [existing, joined] : t->headers) {
        if (HttpRequest::SameHeaderName(existing, name)) {
            joined += ", " + value;
            return n;
        }
    }
    t->headers.emplace_back(std::move(name), std::move(value));
    return n;
}

}  // namespace

struct HttpClient::Worker {
    CURLM* multi = nullptr;
    std::thread thread;
    std::mutex mutex;
    // Guarded by mutex.
    std::deque<std::unique_ptr<Transfer>> submitted;
    std::vector<std::uint64_t> aborted;
    std::vector<Outcome> finished;
    bool stop = false;
    // Worker thread only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;

    Worker() {
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        // curl_multi_wakeup may be called from another thread. It cuts a running poll short, or
        // the next one if the worker is not polling yet, so the join does not wait out the poll's
        // timeout.
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [easy, t] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

    void Submit(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex);
            submitted.push_back(std::move(t));
        }
        curl_multi_wakeup(multi);
    }

    void AbortTransfer(std::uint64_t id) {
        {
            std::lock_guard lock(mutex);
            aborted.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    std::vector<Outcome> TakeFinished() {
        std::lock_guard lock(mutex);
        return std::exchange(finished, {});
    }

    void Publish(Outcome outcome) {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(outcome));
    }

    bool Configure(Transfer& t) {
        if (!t.easy) t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        const auto& o = t.options;
        curl_easy_setopt(e, CURLOPT_URL, o.url.c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed by hand so every hop passes the URL rule.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(o.timeoutSeconds));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!o.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.caFile.c_str());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
        // curl holds this address until the exchange ends. Transfers live behind unique_ptr, so
        // moving them in and out of running leaves the address valid.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);

        if (t.headerList) {
            curl_slist_free_all(t.headerList);
            t.headerList = nullptr;
        }
        auto add = [&t](const std::string& line) { t.headerList = curl_slist_append(t.headerList, line.c_str()); };
        for (const auto& [name, value] : o.headers) add(HttpRequest::HeaderLine(name, value));
        if (!o.upload.empty() && !o.contentType.empty())
            add("Content-Type: " + o.contentType);
        else
            add("Content-Type:");  // curl would otherwise claim a form body
        add("Expect:");  // no 100-continue round trip for small bodies
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

        if (o.method == "GET" && o.upload.empty()) {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (o.method == "HEAD") {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else {
            // curl does not copy the body, so options.upload must stay unchanged while the
            // transfer runs. The explicit size lets it contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(o.upload.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, o.upload.c_str());
            // POSTFIELDS makes curl send a POST; a custom method just replaces the word in the
            // request line, so a PUT, or a GET with a body, still sends its upload.
            if (o.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, o.method.c_str());
        }
        return true;
    }

    void Begin(std::unique_ptr<Transfer> t) {
        if (!Configure(*t)) {
            Publish({t->id, HttpResult::ConnectionError, "could not create a transfer", 0, {}, {}});
            return;
        }
        CURL* easy = t->easy;
        running.emplace(easy, std::move(t));
        curl_multi_add_handle(multi, easy);
    }

    // A 3xx with a Location: another hop when the rule allows it.
    bool FollowRedirect(Transfer& t, long status, Outcome& outcome) {
        if (status < 300 || status >= 400) return false;
        char* location = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        // Without a usable target the response counts as the final one, so a 304 ends as Success
        // with its status.
        if (!location || !*location) return false;
        const std::string next(location);
        if (t.redirects >= HttpRequest::kMaxRedirects) {
            outcome.error = "too many redirects (more than " + std::to_string(HttpRequest::kMaxRedirects) + ")";
            return false;
        }
        const UrlVerdict from = CheckUrl(t.options.url);
        const UrlVerdict to = CheckUrl(next);
        // http to https is allowed, https to http is not, even if CheckUrl accepts the target by
        // itself. Setting outcome.error is what makes Complete report a failure rather than a
        // plain 3xx.
        if (!to.allowed || (from.https && !to.https)) {
            outcome.error = "redirect to " + next + " refused: " +
                            (to.allowed ? std::string("https never falls back to http") : to.reason);
            return false;
        }
        ++t.redirects;
        t.options.url = next;
        // A 303, or a 301 or 302 to a POST, is followed with GET and no body. A 307 or 308 keeps
        // method and upload, so a POST is sent again in full.
        if (status == 303 || ((status == 301 || status == 302) && t.options.method == "POST")) {
            t.options.method = "GET";
            t.options.upload.clear();
        }
        t.body.clear();
        t.headers.clear();
        return true;
    }

    void Complete(CURL* easy, CURLcode code) {
        auto it = running.find(easy);
        if (it == running.end()) return;
        curl_multi_remove_handle(multi, easy);
        std::unique_ptr<Transfer> t = std::move(it->second);
        // The entry must go before a redirect calls Begin: the same handle is the key again, and
        // emplace would not replace an old entry.
        running.erase(it);

        Outcome outcome;
        outcome.id = t->id;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) {
            if (FollowRedirect(*t, status, outcome)) {
                // Clears the last hop's options but keeps live connections. A PUT turned into GET
                // by a 303 would otherwise keep its custom method, which Configure does not unset.
                curl_easy_reset(easy);
                Begin(std::move(t));
                return;
            }
            if (!outcome.error.empty()) {
                outcome.result = HttpResult::ConnectionError;
            } else if (status >= 400) {
                outcome.result = HttpResult::ProtocolError;
                outcome.error = "HTTP " + std::to_string(status);
            } else {
                outcome.result = HttpResult::Success;
            }
        } else if (t->overflow) {
            outcome.result = HttpResult::DataProcessingError;
            outcome.error = "answer larger than " + std::to_string(t->options.maxBodyBytes) + " bytes";
        } else {
            outcome.result = HttpResult::ConnectionError;
            outcome.error = t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(code));
        }
        // Failures also carry what had arrived, so an HTTP 404 keeps its body; the status is 0
        // when no response came.
        outcome.status = status;
        outcome.body = std::move(t->body);
        outcome.headers = std::move(t->headers);
        Publish(std::move(outcome));
    }

    void Run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> toStart;
            std::vector<std::uint64_t> toAbort;
            {
                std::lock_guard lock(mutex);
                if (stop) return;
                // Both queues are swapped out under the lock, so starting and aborting run without
                // holding up the main thread.
                toStart.swap(submitted);
                toAbort.swap(aborted);
            }
            // Starts come before aborts: a request sent and aborted between two rounds is in
            // running by the time its id is looked up. An id not found there has no transfer left
            // to stop.
            for (auto& t : toStart) Begin(std::move(t));
            for (std::uint64_t id : toAbort) {
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if (it->second->id != id) continue;
                    curl_multi_remove_handle(multi, it->first);
                    running.erase(it);
                    break;
                }
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
};

namespace {
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};
}  // namespace

HttpClient& HttpClient::Main() {
    // Constructed first, so destroyed last: the client joins its worker before curl's global
    // cleanup, and global init is done before the thread exists.
    static CurlGlobal global;
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() { worker_.reset(); }

void HttpClient::Start(const std::shared_ptr<HttpRequest>& request) {
    const UrlVerdict verdict = CheckUrl(request->Url());
    if (!verdict.allowed) {
        Refuse(request, verdict.reason);
        return;
    }
    if (OpenTransfers() >= kMaxOpenTransfers) {
        Refuse(request, "too many open transfers (" + std::to_string(kMaxOpenTransfers) + ")");
        return;
    }
    if (!worker_) worker_ = std::make_unique<Worker>();
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->options = request->GetOptions();
    request->transferId_ = t->id;
    // Keeps the request alive until Step or an abort hands it back, even if the caller drops its
    // pointer.
    open_.emplace(t->id, request);
    worker_->Submit(std::move(t));
}

void HttpClient::Refuse(const std::shared_ptr<HttpRequest>& request, std::string reason) {
    LogError("HTTP request to " + request->Url() + " refused: " + reason);
    // The result is set at once, but the callback waits for Step, so it does not run inside the
    // caller's Send.
    request->Finish(HttpResult::ConnectionError, std::move(reason), 0, {}, {});
    refused_.push_back(request);
}

void HttpClient::Abort(HttpRequest& request) {
    auto it = open_.find(request.transferId_);
    if (it == open_.end()) return;
    // Erasing the entry may drop the last reference to the request, which is still used below.
    std::shared_ptr<HttpRequest> keep = it->second;
    open_.erase(it);
    if (worker_) worker_->AbortTransfer(request.transferId_);
    request.Finish(HttpResult::ConnectionError, "aborted", 0, {}, {});
    refused_.push_back(std::move(keep));
}

void HttpClient::AbortAll() {
    if (worker_)
        for (const auto& [id, request] : open_) worker_->AbortTransfer(id);
    for (const auto& [id, request] : open_) request->Finish(HttpResult::ConnectionError, "aborted", 0, {}, {});
    open_.clear();
    refused_.clear();
    if (worker_) worker_->TakeFinished();
}

void HttpClient::Step() {
    // Taken out up front: a request refused or aborted by a callback below lands in the new list
    // and is handled in the next Step.
    std::vector<std::shared_ptr<HttpRequest>> done = std::exchange(refused_, {});
    if (worker_) {
        for (Outcome& o : worker_->TakeFinished()) {
            auto it = open_.find(o.id);
            if (it == open_.end()) continue;  // aborted meanwhile
            std::shared_ptr<HttpRequest> request = std::move(it->second);
            open_.erase(it);
            request->Finish(o.result, std::move(o.error), o.status, std::move(o.body), std::move(o.headers));
            done.push_back(std::move(request));
        }
    }
    for (auto& request : done) {
        // Checked when the request's turn comes, since an earlier callback may have released it.
        if (!request->onComplete) continue;
        // Moved out before the call so it runs once, and can reassign onComplete without
        // destroying itself while running.
        auto callback = std::exchange(request->onComplete, {});
        callback(*request);
    }
}

namespace {
// Requests from a torn-down engine must not call back into its objects.
const EngineModuleRegistrar httpModule{{40,
    [](Engine& e) { e.Loop().AddPhaseHandler(Phase::EarlyUpdate, [](const Time&) { HttpClient::Main().Step(); }); },
    [](Engine&) { HttpClient::Main().AbortAll(); }}};
}  // namespace

}  // namespace engine
