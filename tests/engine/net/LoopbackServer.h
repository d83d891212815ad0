/*
 * Runs a real cpp-httplib server on its own thread, so tests can exercise client code over actual
 * sockets. The constructor returns once the server is running, and the tests then script replies
 * by path and read back counts and copies of the requests. Every registered method ends in one
 * handler, which records the request first and then replies, waits or gives up. Handlers run on
 * pool threads, so the routes, records and two flags they share with the test are guarded by one
 * mutex, and one condition variable wakes whoever is waiting.
 */
#pragma once
// An HTTP(S) server on 127.0.0.1 for tests: it listens on a free port from
// construction to destruction, answers scripted routes, and remembers what
// arrived. The https form makes its own certificate authority with the
// openssl command at start; clients trust it through CaFile().
//
// Nothing here ever listens beyond loopback.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/TempFolder.h"

namespace testing_support {

// Must outlive the client calls that use its port; destruction wakes waiting handlers and joins
// the server thread.
class LoopbackServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> headers;
        double delaySeconds = 0.0;
        bool neverAnswer = false;  // holds the connection until the server stops
        // A delay set as well starts only after the release.
        bool held = false;         // answers only once ReleaseHeld() is called

        Route() = default;
        // Not explicit, so a bare status such as 503 converts to a Route with an empty body. The
        // two waiting flags are not parameters and are set on the object afterwards.
        Route(int status_, std::string body_ = {}, std::string contentType_ = "text/plain",
              std::vector<std::pair<std::string, std::string>> headers_ = {}, double delaySeconds_ = 0.0)
            : status(status_), body(std::move(body_)), contentType(std::move(contentType_)),
              headers(std::move(headers_)), delaySeconds(delaySeconds_) {}
        static Route Silent() {
            Route r;
            r.neverAnswer = true;
            return r;
        }
    };
    struct Arrival {
        std::string method;
        // Holds no query string; that part is found in target.
        std::string path;    // decoded
        std::string target;  // as sent, percent-encoding kept
        std::string body;
        std::string contentType;
        // A multimap keeps repeated headers. Its keys compare case-sensitively, so look a name up
        // in the case the client sent.
        std::multimap<std::string, std::string> headers;
    };

    explicit LoopbackServer(bool https = false) : https_(https) {
        if (https_) {
            certs_ = std::make_unique<TempFolder>("loopback-tls");
            MakeCertificates();
            // The certificate files must exist by now, as SSLServer loads them in its constructor.
            // It derives from httplib::Server, so the rest of the setup is the same for both
            // forms.
            server_ = std::make_unique<httplib::SSLServer>((certs_->path() / "server.pem").c_str(),
                                                           (certs_->path() / "server.key").c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        // One exchange per connection: a kept-alive idle connection would hold
        // the server's stop for its keep-alive time.
        server_->set_keep_alive_max_count(1);
        // A held, silent or delayed route blocks its worker thread while it waits, so the pool has
        // room for several such requests beside ordinary ones. The server owns the returned queue.
        server_->new_task_queue = [] { return new httplib::ThreadPool(16); };
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); };
        // Matches every path; the choice between routes is made in Answer by exact lookup.
        const std::string any = R"(/.*)";
        server_->Get(any, handler);
        server_->Post(any, handler);
        server_->Put(any, handler);
        server_->Delete(any, handler);
        server_->Options(any, handler);
        server_->Patch(any, handler);
        // Binding comes before the thread starts, so port_ is already set when the first request
        // can arrive.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() { Stop(); }

    // After Stop the port is closed: a request to it is refused.
    void Stop() {
        {
            // The flag changes under the mutex so that a handler between testing it and going to
            // sleep cannot miss the wake-up. A second call, such as the destructor's after an
            // explicit Stop, returns here.
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
        }
        // Waiting handlers must be woken before the join: the listening thread finishes only when
        // its workers do.
        wake_.notify_all();
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }

    // Lets every held route answer (now and from now on).
    void ReleaseHeld() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }

    void SetRoute(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        // Replaces any earlier route for the path. A request already waiting keeps the copy it
        // took.
        routes_[path] = std::move(route);
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string CaFile() const { return certs_ ? (certs_->path() / "ca.pem").string() : std::string(); }

    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        // Uses find rather than operator[], so asking about a path never requested adds no entry.
        return it == hits_.end() ? 0 : it->second;
    }
    int TotalHits() const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : hits_) n += count;
        return n;
    }
    std::vector<Arrival> Arrivals() const {
        std::lock_guard lock(mutex_);
        return arrivals_;
    }

private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        Route route;
        {
            std::lock_guard lock(mutex_);
            // Counted and recorded before the route is looked up, so requests answered with 404
            // show up too.
            ++hits_[req.path];
            Arrival a{req.method, req.path, req.target, req.body, req.get_header_value("Content-Type"), {}};
            for (const auto& [k, v] : req.headers) a.headers.emplace(k, v);
            arrivals_.push_back(std::move(a));
            auto it = routes_.find(req.path);
            if (it == routes_.end()) {
                res.status = 404;
                res.set_content("no route", "text/plain");
                return;
            }
            // Copied so the lock can be dropped before any waiting; SetRoute and other requests go
            // on meanwhile.
            route = it->second;
        }
        if (route.held) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || released_; });
            if (stopping_) return;
        }
        if (route.neverAnswer || route.delaySeconds > 0) {
            std::unique_lock lock(mutex_);
            auto stop = [this] { return stopping_; };
            if (route.neverAnswer) {
                wake_.wait(lock, stop);
                return;
            }
            // wait_for returns the predicate's value: true means the server is stopping, false
            // means the delay ran out and the reply follows. With delaySeconds 0.25 an undisturbed
            // request is answered after about 250 ms.
            if (wake_.wait_for(lock, std::chrono::duration<double>(route.delaySeconds), stop)) return;
        }
        res.status = route.status;
        for (const auto& [k, v] : route.headers) res.set_header(k, v);
        res.set_content(route.body, route.contentType.c_str());
    }

    void MakeCertificates() {
        const std::string dir = certs_->path().string();
        const std::string run = "cd '" + dir + "' && ";
        const std::string quiet = " >/dev/null 2>&1";
        // Each command runs in its own shell, hence the cd in front every time. A non-zero exit
        // throws, which makes the constructor fail.
        auto sh = [&](const std::string& cmd) {
            if (std::system((run + cmd + quiet).c_str()) != 0) throw std::runtime_error("openssl failed: " + cmd);
        };
        // The authority comes first because the last step signs with its key. -nodes leaves keys
        // unencrypted, so nothing asks for a passphrase.
        sh("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem"
           " -days 2 -subj '/CN=Vialmix Test CA' -addext 'basicConstraints=critical,CA:TRUE'"
           " -addext 'keyUsage=critical,keyCertSign,cRLSign'");
        sh("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr"
           " -subj '/CN=127.0.0.1'");
        sh("printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\n' > ext.cnf");
        sh("openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2"
           " -extfile ext.cnf");
    }

    bool https_;
    std::unique_ptr<TempFolder> certs_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    // Guards everything declared below it; mutable so the const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool released_ = false;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::vector<Arrival> arrivals_;
};

}  // namespace testing_support
