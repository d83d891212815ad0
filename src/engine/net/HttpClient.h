#pragma once
// Runs every HttpRequest's transfer on one worker thread (a curl multi handle
// polled there, so name resolution, connects and TLS never cost a frame), and
// hands finished exchanges back to their requests in Step, which the engine
// calls once per frame in EarlyUpdate. Main-thread API except where noted.
//
// At most kMaxOpenTransfers run at once; a request sent beyond that ends at
// once as ConnectionError, logged. An engine teardown aborts what is still
// open and drops its completions, so no callback of a dead engine's objects
// ever runs.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class HttpRequest;

class HttpClient {
public:
    static constexpr int kMaxOpenTransfers = 32;

    static HttpClient& Main();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Delivers finished exchanges (and refusals) to their requests, in the
    // order the worker finished them, then runs their onComplete callbacks.
    void Step();

    // Requests sent and not yet handed back (refusals never count).
    int OpenTransfers() const { return static_cast<int>(open_.size()); }

    // Aborts everything open and drops pending completions.
    void AbortAll();

private:
    friend class HttpRequest;
    void Start(const std::shared_ptr<HttpRequest>& request);
    void Abort(HttpRequest& request);
    // Finishes `request` without a transfer; its callback runs at the next Step.
    void Refuse(const std::shared_ptr<HttpRequest>& request, std::string reason);

    struct Worker;
    std::unique_ptr<Worker> worker_;
    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, std::shared_ptr<HttpRequest>> open_;
    std::vector<std::shared_ptr<HttpRequest>> refused_;
};

}  // namespace engine
