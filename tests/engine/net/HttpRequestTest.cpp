/*
 * Runs HttpRequest and the shared HttpClient against servers on the loopback interface and checks
 * results, headers, limits, TLS and redirects. A request is created, configured and sent; after
 * that the transfer advances only as the test runs engine frames, which is also when completion
 * callbacks fire. Most tests script a LoopbackServer with routes, while RawCapture records the
 * exact bytes of a request. The engine is reset around each fixture test, so transfers do not leak
 * from one into the next. URL rules are also checked on their own, without any network.
 */
#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/UrlPolicy.h"

namespace {

using engine::HttpRequest;
using engine::HttpResult;
using testing_support::LoopbackServer;

// Runs frames (each steps the HTTP client) until `done` holds or a wall-clock
// bound passes; the bound only keeps a broken case from hanging the suite.
template <class Pred>
bool RunFramesUntil(Pred done, double seconds = 10.0) {
    // A steady clock, so adjusting the system time cannot shorten or stretch the bound.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the time, so one that already holds returns true without
    // running a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine::Engine::Current().Loop().RunFrame();
        // Yields briefly so the server side can answer and the loop does not spin at full speed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Sends the request and runs frames until it is done. On a timeout the failure is recorded, but
// the request is still returned, so the caller's own checks run as well.
std::shared_ptr<HttpRequest> SendAndWait(std::shared_ptr<HttpRequest> request) {
    request->Send();
    EXPECT_TRUE(RunFramesUntil([&] { return request->IsDone(); })) << request->Url();
    return request;
}

// Takes one connection on 127.0.0.1 and keeps the request's bytes as they
// came off the wire (the scripted server parses them, and refuses verbs it
// does not know), then answers 200.
class RawCapture {
public:
    RawCapture() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname below reads back
        // which.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        // The port comes back in network byte order and must be converted before it goes into the
        // URL.
        port_ = ntohs(addr.sin_port);
        // Listening has already begun at this point, so a client may connect before the thread
        // reaches accept.
        thread_ = std::thread([this] {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char buffer[4096];
            // Head, then as many body bytes as Content-Length says.
            for (;;) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                raw_.append(buffer, static_cast<std::size_t>(n));
                const std::size_t end = raw_.find("\r\n\r\n");
                // The blank line ending the head has not arrived yet; a request may come in
                // several pieces.
                if (end == std::string::npos) continue;
                std::size_t length = 0;
                const std::size_t cl = raw_.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". The name counts only if it stands in the
                // head, and without it the body length stays 0.
                if (cl != std::string::npos && cl < end) length = std::stoul(raw_.substr(cl + 16));
                // The 4 covers the blank-line marker: with the body "{}" the request is complete
                // at end + 4 + 2 bytes.
                if (raw_.size() >= end + 4 + length) break;
            }
            // The answer goes out after the last append to raw_, which is why the test may read
            // raw_ without a lock once the request is done.
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, answer.data(), answer.size(), 0);
            ::close(client);
        });
    }
    ~RawCapture() {
        ::shutdown(fd_, SHUT_RDWR);
        // Shutting the socket down first wakes an accept that is still waiting; otherwise this
        // join would block if no client had ever connected.
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/raw"; }
    // Valid once the request is done.
    const std::string& Raw() const { return raw_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string raw_;
};

// Gives each test a fresh engine and its own scripted server. The server is a member, so it is
// still running while TearDown resets the engine.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    LoopbackServer server;
};

TEST_F(HttpRequestTest, AnswersBecomeResultsOnTheMainThread) {
    server.SetRoute("/long", {200, "a body longer than any short-string buffer"});
    auto longer = SendAndWait(HttpRequest::Create(server.Url("/long")));
    EXPECT_EQ(longer->Body(), "a body longer than any short-string buffer");
    server.SetRoute("/ok", {200, "hello", "text/plain", {{"Date", "Tue, 29 Dec 2026 10:00:00 GMT"},
                                                         {"X-Tag", "a"}, {"X-Tag", "b"}}});
    server.SetRoute("/fail", {500, "server says no"});
    int callbacks = 0;
    auto ok = HttpRequest::Create(server.Url("/ok"));
    ok->onComplete = [&](HttpRequest& r) {
        ++callbacks;
        EXPECT_TRUE(r.IsDone());
    };
    SendAndWait(ok);
    EXPECT_EQ(ok->Result(), HttpResult::Success);
    EXPECT_EQ(ok->ResponseCode(), 200);
    EXPECT_EQ(ok->Body(), "hello");
    EXPECT_EQ(ok->Error(), "");
    // The server sent "Date"; looking it up as "date" shows that header names ignore case.
    EXPECT_EQ(ok->GetResponseHeader("date"), "Tue, 29 Dec 2026 10:00:00 GMT");
    // Repeated headers are joined with a comma in the order they arrived.
    EXPECT_EQ(ok->GetResponseHeader("X-Tag"), "a, b");
    EXPECT_FALSE(ok->HasResponseHeader("X-Missing"));
    EXPECT_EQ(callbacks, 1);

    auto fail = SendAndWait(HttpRequest::Create(server.Url("/fail")));
    // An HTTP error status still counts as a completed exchange: code and body stay readable, only
    // the result differs.
    EXPECT_EQ(fail->Result(), HttpResult::ProtocolError);
    EXPECT_EQ(fail->ResponseCode(), 500);
    EXPECT_EQ(fail->Body(), "server says no");
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
}

TEST_F(HttpRequestTest, UploadsMethodsAndHeadersGoOutAsWritten) {
    struct Row {
        const char* name;
        std::string method;
        std::string body;
        std::string contentType;
        // These are plain substrings of the raw request. "\r\n\r\n{}", for example, proves that
        // the body follows directly after the head.
        std::vector<std::string> expectedLines;
        std::vector<std::string> absentLines;
    };
    const Row rows[] = {
        {"json body", "POST", "{}", "application/json",
         {"POST /raw HTTP/1.1", "Content-Length: 2", "Content-Type: application/json", "\r\n\r\n{}"}, {}},
        {"empty body uploads nothing", "POST", "", "application/json", {"POST /raw HTTP/1.1"},
         {"Content-Type:"}},
        {"custom verb", "CREATE", "x", "text/plain", {"CREATE /raw HTTP/1.1", "Content-Length: 1"}, {}},
        {"plain get", "GET", "", "", {"GET /raw HTTP/1.1"}, {"Content-Length:", "Content-Type:"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture per row, because each accepts a single connection.
        RawCapture capture;
        auto request = HttpRequest::Create(capture.Url(), row.method);
        request->SetUpload(row.body, row.contentType);
        request->SetRequestHeader("X-Empty", "");
        request->SetRequestHeader("X-Game", "vialmix");
        SendAndWait(request);
        ASSERT_EQ(request->Result(), HttpResult::Success) << request->Error();
        const std::string& raw = capture.Raw();
        std::vector<std::string> lines = row.expectedLines;
        // A header with an empty value must still go out, as its name and a colon with nothing
        // behind it.
        lines.push_back("\r\nX-Empty:\r\n");
        lines.push_back("\r\nX-Game: vialmix\r\n");
        for (const std::string& line : lines) EXPECT_NE(raw.find(line), std::string::npos) << line << " in\n" << raw;
        for (const std::string& line : row.absentLines) EXPECT_EQ(raw.find(line), std::string::npos) << line;
        // An empty POST may leave Content-Length out or send it as 0, so the value is compared
        // only if the header is there. 17 characters cover the name, the space and one digit.
        if (row.body.empty() && row.method == "POST") {
            const std::size_t cl = raw.find("Content-Length: ");
            if (cl != std::string::npos) {
                EXPECT_EQ(raw.substr(cl, 17), "Content-Length: 0");
            }
        }
    }
}

TEST_F(HttpRequestTest, NoExchangeIsAConnectionError) {
    server.SetRoute("/silent", testing_support::LoopbackServer::Route::Silent());
    server.SetRoute("/big", {200, std::string(100, 'x')});

    auto silent = HttpRequest::Create(server.Url("/silent"));
    // One second ends the exchange well inside the 10-second bound of the frame loop.
    silent->SetTimeoutSeconds(1);
    SendAndWait(silent);
    EXPECT_EQ(silent->Result(), HttpResult::ConnectionError);
    EXPECT_NE(silent->Error(), "");

    auto big = HttpRequest::Create(server.Url("/big"));
    // The route answers with 100 bytes, ten times this limit, so the transfer fails while the body
    // is being taken in.
    big->SetMaxBodyBytes(10);
    SendAndWait(big);
    EXPECT_EQ(big->Result(), HttpResult::DataProcessingError);

    // Starting a server and stopping it again yields a port on which nothing listens. The URL is
    // taken while it is still running.
    LoopbackServer closed;
    const std::string url = closed.Url("/gone");
    closed.Stop();
    auto refused = SendAndWait(HttpRequest::Create(url));
    EXPECT_EQ(refused->Result(), HttpResult::ConnectionError);
}

TEST_F(HttpRequestTest, AbortEndsTheExchangeOnce) {
    server.SetRoute("/silent", testing_support::LoopbackServer::Route::Silent());
    int callbacks = 0;
    auto request = HttpRequest::Create(server.Url("/silent"));
    request->onComplete = [&](HttpRequest&) { ++callbacks; };
    request->Send();
    // Waits until the server has seen the request, so that the abort hits an exchange in progress.
    ASSERT_TRUE(RunFramesUntil([&] { return server.Hits("/silent") == 1; }));
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "aborted");
    // Extra frames would reveal a second completion; the callback must have run exactly once.
    engine::Engine::Current().Loop().RunFrames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
}

TEST_F(HttpRequestTest, OpenTransfersAreCapped) {
    server.SetRoute("/silent", testing_support::LoopbackServer::Route::Silent());
    std::vector<std::shared_ptr<HttpRequest>> held;
    // Fills each slot without running a frame; the silent route keeps the transfers open.
    for (int i = 0; i < engine::HttpClient::kMaxOpenTransfers; ++i) {
        held.push_back(HttpRequest::Create(server.Url("/silent")));
        held.back()->Send();
    }
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), engine::HttpClient::kMaxOpenTransfers);
    auto extra = HttpRequest::Create(server.Url("/silent"));
    extra->Send();
    // Over the cap the request is not queued: it is finished with an error as soon as Send
    // returns.
    EXPECT_TRUE(extra->IsDone());
    EXPECT_EQ(extra->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), engine::HttpClient::kMaxOpenTransfers);
    // Releasing a request closes its transfer even though no answer came, which brings the count
    // back to zero.
    for (auto& r : held) r->Release();
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
}

TEST_F(HttpRequestTest, TlsPeersAreCheckedAgainstTheGivenAuthority) {
    LoopbackServer tls(true);
    tls.SetRoute("/secure", {200, "sealed"});

    auto unknown = SendAndWait(HttpRequest::Create(tls.Url("/secure")));
    EXPECT_EQ(unknown->Result(), HttpResult::ConnectionError);
    // Without the CA file the handshake fails, so no request reaches the route.
    EXPECT_EQ(tls.Hits("/secure"), 0);

    auto trusted = HttpRequest::Create(tls.Url("/secure"));
    trusted->SetCaFile(tls.CaFile());
    SendAndWait(trusted);
    EXPECT_EQ(trusted->Result(), HttpResult::Success) << trusted->Error();
    EXPECT_EQ(trusted->Body(), "sealed");
}

TEST_F(HttpRequestTest, RedirectsAreFollowedWithinTheRule) {
    // The server's address with its port, needed to build absolute Location headers.
    const std::string base = server.Url("");
    server.SetRoute("/a", {302, "", "text/plain", {{"Location", base + "/b"}}});
    server.SetRoute("/b", {200, "landed"});
    // Builds a chain from /loop0 to /loop5, where each step redirects to the next number.
    for (int i = 0; i < 5; ++i)
        server.SetRoute("/loop" + std::to_string(i),
                        {302, "", "text/plain", {{"Location", base + "/loop" + std::to_string(i + 1)}}});
    server.SetRoute("/loop5", {200, "too far"});
    server.SetRoute("/outside", {302, "", "text/plain", {{"Location", "http://example.org/"}}});

    auto followed = SendAndWait(HttpRequest::Create(server.Url("/a")));
    EXPECT_EQ(followed->Result(), HttpResult::Success);
    EXPECT_EQ(followed->Body(), "landed");

    auto tooMany = SendAndWait(HttpRequest::Create(server.Url("/loop0")));
    EXPECT_EQ(tooMany->Result(), HttpResult::ConnectionError);
    // The client gives up before asking for /loop4, so it follows at most three redirects: to
    // /loop1, /loop2 and /loop3.
    EXPECT_EQ(server.Hits("/loop4"), 0);

    // The target is plain http on another host, so the URL rule must be applied to redirect
    // targets and not just to the first address.
    auto outside = SendAndWait(HttpRequest::Create(server.Url("/outside")));
    EXPECT_EQ(outside->Result(), HttpResult::ConnectionError);
    EXPECT_NE(outside->Error().find("refused"), std::string::npos) << outside->Error();

    LoopbackServer tls(true);
    // The target is on loopback, where plain http is normally allowed, so the refusal must come
    // from having started on https.
    tls.SetRoute("/down", {302, "", "text/plain", {{"Location", server.Url("/b")}}});
    auto downgrade = HttpRequest::Create(tls.Url("/down"));
    downgrade->SetCaFile(tls.CaFile());
    SendAndWait(downgrade);
    EXPECT_EQ(downgrade->Result(), HttpResult::ConnectionError);
    EXPECT_NE(downgrade->Error().find("https never falls back"), std::string::npos) << downgrade->Error();
}

TEST(HttpHeaderLineTest, AnEmptyValueIsSentAsABareName) {
    EXPECT_EQ(HttpRequest::HeaderLine("X-Game", "vialmix"), "X-Game: vialmix");
    // The semicolon form marks a header that is to be sent without a value; on the wire it becomes
    // "X-Empty:", as the upload test checks.
    EXPECT_EQ(HttpRequest::HeaderLine("X-Empty", ""), "X-Empty;");
}

TEST(UrlPolicyTest, OnlyHttpsLeavesTheMachine) {
    struct Row {
        const char* url;
        bool allowed;
    };
    const Row rows[] = {
        {"https://example.org/dummy", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:99/x", true},
        {"http://example.org/", false},
        {"http://127.0.0.2/", false},
        {"http://192.168.1.1/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"example.org/x", false},
        {"", false},
        {"https://", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        const auto verdict = engine::CheckUrl(row.url);
        EXPECT_EQ(verdict.allowed, row.allowed) << verdict.reason;
        // A reason is given exactly when the URL is refused.
        EXPECT_EQ(verdict.reason.empty(), row.allowed);
    }
}

TEST_F(HttpRequestTest, ARefusedUrlOpensNoTransfer) {
    int callbacks = 0;
    auto request = HttpRequest::Create("ftp://127.0.0.1/");
    request->onComplete = [&](HttpRequest&) { ++callbacks; };
    request->Send();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    // The error text names the scheme that was turned down.
    EXPECT_NE(request->Error().find("ftp"), std::string::npos) << request->Error();
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
    EXPECT_EQ(callbacks, 0);  // completions run in the frame, never inside Send
    engine::Engine::Current().Loop().RunFrame();
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
