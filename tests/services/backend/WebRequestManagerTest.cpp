/*
 * Runs requests through the manager and its emitters, from queueing to disposal, against the
 * fixture's server. Requests with the same emitter name wait in one queue, which starts one of
 * them per frame, so tests step single frames to put requests into a known mix of running and
 * waiting. Held routes keep a request running until ReleaseHeld, which lets a test cancel it or
 * change the token in between. Several tests run extra frames at the end to show that no late or
 * second event comes in.
 */
#include "services/backend/WebRequestManager.h"

#include <gtest/gtest.h>

#include "services/backend/BackendFixture.h"
#include "services/backend/DeletePlayerDataRequest.h"
#include "services/backend/GenericRestRequest.h"

namespace services {
namespace {

using testing::HookRecorder;
using testing::LoopbackServer;
using testing::Outcomes;

class WebRequestManagerTest : public testing::BackendFixture {
protected:
    // Without an emitter name the name comes from the URL, so requests made here share one queue.
    // Passing a name puts the request in a queue of its own.
    std::shared_ptr<RestRequest> Plain(const std::string& path, std::optional<std::string> emitter = std::nullopt) {
        return std::make_shared<RestRequest>(EngineHTTPMethods::Get, server.Url(path), nullptr, nullptr, emitter);
    }
    RequestState State(const std::shared_ptr<WebRequest>& r) { return Manager().GetRequestState(r); }
};

TEST_F(WebRequestManagerTest, AuthenticatedRequestsCarryTheirHeadersAndBody) {
    server.SetRoute("/body", {200});
    server.SetRoute("/empty", {200});
    server.SetRoute("/deletePlayerData", {200});
    RequestBody body = RequestBody::object();
    body["a"] = 1;
    body["b"] = nullptr;
    // The only shared pointer in this test is gone at the end of the statement, so once queued the
    // request must be kept alive from elsewhere until it is answered.
    std::make_shared<GenericRestRequest>(EngineHTTPMethods::Post, server.Url("/body"), "first", nullptr, nullptr, &body)
        ->Queue();
    auto empty = std::make_shared<GenericRestRequest>(EngineHTTPMethods::Post, server.Url("/empty"), "first", nullptr);
    empty->SetSession("tok");
    empty->Queue();
    std::make_shared<DeletePlayerDataRequest>(server.Url("/"), "tok")->Queue();
    ASSERT_TRUE(Arrived(3));

    struct Case {
        const char* path;
        const char* body;
        const char* token;
    };
    // The request for /empty was built with one token and given another before it was queued, and
    // the later one must go out. Content-Type is sent even where there is no body.
    for (const Case& c : {Case{"/body", R"({"a":1,"b":null})", "Bearer first"}, Case{"/empty", "", "Bearer tok"},
                          Case{"/deletePlayerData", "", "Bearer tok"}}) {
        const auto a = At(c.path);
        ASSERT_TRUE(a) << c.path;
        EXPECT_EQ(a->method, "POST") << c.path;
        EXPECT_EQ(a->body, c.body) << c.path;
        EXPECT_EQ(Header(*a, "Content-Type"), std::vector<std::string>{"application/json"}) << c.path;
        // Sent as a bare "User-Agent:" (the engine's own tests read the wire);
        // the scripted server drops empty values, so only "no agent" shows.
        for (const auto& agent : Header(*a, "User-Agent")) EXPECT_EQ(agent, "") << c.path;
        EXPECT_EQ(Header(*a, "Authorization"), std::vector<std::string>{c.token}) << c.path;
    }
}

TEST_F(WebRequestManagerTest, EveryAnswerIsACompletionRoutedByStatus) {
    struct Case {
        int status;
        std::vector<std::string> hooks;
        int unauthorised;
    };
    const std::vector<Case> cases = {
        {200, {"success"}, 0}, {404, {"empty"}, 0}, {401, {"fail"}, 1}, {201, {"fail"}, 0}, {500, {"fail"}, 0},
    };
    int unauthorised = 0;
    RestAuthenticatedRequest::OnUnauthorizedExceptionEvent().Add([&] { ++unauthorised; });
    std::vector<std::shared_ptr<HookRecorder>> requests;
    // The vector has its full size from the start, because the watched requests write into its
    // elements later and growing it would move them.
    std::vector<Outcomes> outcomes(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string path = "/status" + std::to_string(cases[i].status);
        server.SetRoute(path, {cases[i].status, "answer"});
        requests.push_back(std::make_shared<HookRecorder>(server.Url(path)));
        outcomes[i].Watch(*requests.back());
        requests.back()->Queue();
    }
    ASSERT_TRUE(Until([&] { return requests.back()->IsDisposed(); }));
    // The extra frames give a repeated event the chance to show up before the lists are compared.
    Frames(3);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(requests[i]->hooks, cases[i].hooks) << cases[i].status;
        EXPECT_EQ(outcomes[i].seen, std::vector<std::string>{"complete " + std::to_string(cases[i].status)});
        EXPECT_TRUE(requests[i]->IsDisposed());
    }
    // The listener counts over all five requests, so exactly one of them, the 401, may raise the
    // event.
    EXPECT_EQ(unauthorised, 1);
    // The elapsed time is the clock's: in-game seconds, at least one frame.
    EXPECT_GE(outcomes[4].times.at(0), 1.f / 60.f - 1e-4f);
}

TEST_F(WebRequestManagerTest, NoAnswerGivesOneNoConnectionErrorThenDisposal) {
    LoopbackServer closed;
    const std::string closedUrl = closed.Url("/gone");
    closed.Stop();
    server.SetRoute("/silent", LoopbackServer::Route::Silent());

    auto refused = std::make_shared<HookRecorder>(closedUrl);
    auto silent = std::make_shared<HookRecorder>(server.Url("/silent"));
    // No answer ever comes on this route, so the timeout is what ends the request. One second
    // keeps the test short.
    silent->timeoutSeconds = 1;
    for (auto& r : {refused, silent}) r->Queue();
    ASSERT_TRUE(Until([&] { return refused->IsDisposed() && silent->IsDisposed(); }));
    Frames(5);
    EXPECT_EQ(refused->hooks, std::vector<std::string>{"error -2"});
    EXPECT_EQ(silent->hooks, std::vector<std::string>{"error -2"});
    // The state can still be asked for after the request has been disposed.
    EXPECT_EQ(State(silent), RequestState::Done);
}

TEST_F(WebRequestManagerTest, OneEmitterStartsOneRequestPerFrame) {
    server.SetRoute("/held", Held());
    std::vector<std::shared_ptr<WebRequest>> same, apart;
    for (int i = 0; i < 3; ++i) same.push_back(Plain("/held")->Queue());
    for (int i = 0; i < 3; ++i) apart.push_back(Plain("/held", "emitter" + std::to_string(i))->Queue());
    // Queueing alone starts nothing: before the first frame the requests are still waiting.
    for (const auto& r : same) EXPECT_EQ(State(r), RequestState::Queued);

    using S = RequestState;
    // One row per frame and one column per request of the shared emitter. After the second frame,
    // for instance, two run and the third still waits. An earlier request does not have to finish
    // before the next one starts. The three with emitters of their own all start in the first
    // frame.
    const std::vector<std::vector<S>> perFrame = {
        {S::WaitingResponse, S::Queued, S::Queued},
        {S::WaitingResponse, S::WaitingResponse, S::Queued},
        {S::WaitingResponse, S::WaitingResponse, S::WaitingResponse},
    };
    for (std::size_t frame = 0; frame < perFrame.size(); ++frame) {
        Frame();
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(State(same[i]), perFrame[frame][i]) << "frame " << frame << " request " << i;
            EXPECT_EQ(State(apart[i]), S::WaitingResponse) << "frame " << frame << " apart " << i;
        }
    }
    server.ReleaseHeld();
    ASSERT_TRUE(Until([&] { return same.back()->IsDisposed(); }));
}

TEST_F(WebRequestManagerTest, QueueFirstGoesNext) {
    server.SetRoute("/held", Held());
    auto a = Plain("/held")->Queue();
    auto b = Plain("/held")->Queue();
    // This one is queued last but starts in the first frame. The other two keep their order behind
    // it, so the second frame starts a while b still waits.
    auto c = Plain("/held")->QueueFirst();
    using S = RequestState;
    const std::vector<std::vector<S>> perFrame = {
        {S::Queued, S::Queued, S::WaitingResponse},
        {S::WaitingResponse, S::Queued, S::WaitingResponse},
    };
    for (std::size_t frame = 0; frame < perFrame.size(); ++frame) {
        Frame();
        EXPECT_EQ((std::vector<S>{State(a), State(b), State(c)}), perFrame[frame]) << "frame " << frame;
    }
    server.ReleaseHeld();
    ASSERT_TRUE(Until([&] { return b->IsDisposed(); }));
}

TEST_F(WebRequestManagerTest, CancelGivesOneCancelledErrorAndNothingLater) {
    server.SetRoute("/held", Held());
    auto running = Plain("/held");
    auto waiting = Plain("/held");
    Outcomes runningHeard, waitingHeard;
    runningHeard.Watch(*running);
    waitingHeard.Watch(*waiting);
    running->Queue();
    waiting->Queue();
    // A single frame starts the first request and leaves the second in the queue, so both kinds of
    // cancel are covered.
    Frame();
    ASSERT_EQ(State(running), RequestState::WaitingResponse);
    ASSERT_EQ(State(waiting), RequestState::Queued);
    waiting->Cancel();
    running->Cancel();
    // The states are read with no frame in between, so a cancel has to take effect within the
    // call.
    EXPECT_EQ(State(running), RequestState::Done);
    EXPECT_EQ(State(waiting), RequestState::Done);
    server.ReleaseHeld();
    // The running request went out before it was cancelled, so the server still counts it. Its
    // answer is free to come back during the frames that follow and must not be delivered.
    ASSERT_TRUE(Arrived(1));
    Frames(30);
    EXPECT_EQ(runningHeard.seen, std::vector<std::string>{"error -1"});
    EXPECT_EQ(waitingHeard.seen, std::vector<std::string>{"error -1"});
    EXPECT_EQ(server.TotalHits(), 1);  // the waiting one never went out
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
}

TEST_F(WebRequestManagerTest, ARequestCancelledAndQueuedAgainHearsOnlyItsNewRun) {
    server.SetRoute("/held", Held());
    auto r = Plain("/held");
    Outcomes heard;
    heard.Watch(*r);
    bool requeued = false;
    r->OnError([&](const AbstractRequestError&) {
        // The exchange returns the old value, so only the first error queues the request again.
        // This happens inside Cancel, which therefore must not dispose of or reset the new run
        // once the handler returns.
        if (!std::exchange(requeued, true)) r->Queue();
    });
    r->Queue();
    Frame();
    r->Cancel();
    Frame();
    ASSERT_EQ(State(r), RequestState::WaitingResponse);  // its second run
    server.ReleaseHeld();
    ASSERT_TRUE(Until([&] { return r->IsDisposed(); }));
    Frames(10);
    // The first run's answer was released as well, so a single completion shows that it was not
    // taken for the second run's.
    EXPECT_EQ(heard.seen, (std::vector<std::string>{"error -1", "complete 200"}));
}

TEST_F(WebRequestManagerTest, CancelAllAnswersRunningThenWaitingAndClosesTransfers) {
    server.SetRoute("/held", Held());
    std::vector<std::string> order;
    std::vector<std::shared_ptr<RestRequest>> requests;
    for (int i = 0; i < 5; ++i) {
        auto r = Plain("/held");
        // The index is captured by value because the handler runs after the loop has ended.
        r->OnError([&order, i](const AbstractRequestError& e) { order.push_back(std::to_string(i) + " " + e.GetErrorCodeStr()); });
        r->On([&order, i](IWebRequestProcessor&, float) { order.push_back(std::to_string(i) + " answered"); });
        requests.push_back(r);
        r->Queue();
    }
    // Two frames start two; waiting for arrivals here would start more.
    Frames(2);
    ASSERT_EQ(engine::HttpClient::Main().OpenTransfers(), 2);
    Manager().CancelAllRequests();
    // Requests 0 and 1 were running and 2 to 4 were waiting, so the numbers show both the order
    // between the groups and the order within each. The list is complete when the call returns.
    EXPECT_EQ(order, (std::vector<std::string>{"0 -1", "1 -1", "2 -1", "3 -1", "4 -1"}));
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
    for (const auto& r : requests) {
        EXPECT_TRUE(r->IsDisposed());
        EXPECT_EQ(State(r), RequestState::Done);
    }
    server.ReleaseHeld();
    Frames(30);
    // The count stays at 5 after the held answers were released, so a cancelled request hears
    // nothing more.
    EXPECT_EQ(order.size(), 5u);
}

TEST_F(WebRequestManagerTest, ClearKeepsTheListedClassInOrderAndDeliversNothing) {
    server.SetRoute("/x", {200});
    Outcomes heard;
    std::vector<std::shared_ptr<WebRequest>> queued;
    // Odd indexes get the authenticated class and even ones the plain class, so the clear below
    // has to pick from between its neighbours.
    for (int i = 0; i < 4; ++i) {
        std::shared_ptr<WebRequest> r;
        if (i % 2)
            r = std::make_shared<GenericRestRequest>(EngineHTTPMethods::Get, server.Url("/x"), "t", nullptr);
        else
            r = Plain("/x");
        heard.Watch(*r);
        queued.push_back(r->Queue());
    }
    WebRequestEmitter* emitter = Manager().FindEmitter("http:");
    ASSERT_NE(emitter, nullptr);
    // The list names the classes to keep, not those to remove: requests 1 and 3 stay queued, 0 and
    // 2 are disposed.
    emitter->ClearQueuedRequests({typeid(GenericRestRequest)});
    EXPECT_EQ(std::vector<std::shared_ptr<WebRequest>>(emitter->QueuedRequests().begin(), emitter->QueuedRequests().end()),
              (std::vector<std::shared_ptr<WebRequest>>{queued[1], queued[3]}));
    EXPECT_TRUE(queued[0]->IsDisposed());
    EXPECT_FALSE(queued[1]->IsDisposed());

    // Without a list nothing is kept, so the remaining two go as well.
    Manager().ClearQueuedRequests();
    EXPECT_TRUE(emitter->QueuedRequests().empty());
    Frames(5);
    // Unlike a cancelled request, a cleared one gets no error either, so code waiting for an
    // outcome would not hear of it.
    EXPECT_TRUE(heard.seen.empty());
    EXPECT_EQ(server.TotalHits(), 0);
}

TEST_F(WebRequestManagerTest, TokenRefreshReachesOnlyWaitingRequests) {
    server.SetRoute("/one", Held());
    server.SetRoute("/two", {200});
    auto running = std::make_shared<HookRecorder>(server.Url("/one"), "old");
    auto waiting = std::make_shared<HookRecorder>(server.Url("/two"), "old");
    running->Queue();
    waiting->Queue();
    // One frame starts the request for /one and leaves /two in the queue when the token changes.
    Frame();
    Manager().UpdateAuthenticatedTokenInQueuedRequests("new");
    server.ReleaseHeld();
    ASSERT_TRUE(Arrived(2));
    // Headers that have already gone out cannot be changed, so the running request keeps the old
    // token.
    EXPECT_EQ(Header(*At("/one"), "Authorization"), std::vector<std::string>{"Bearer old"});
    EXPECT_EQ(Header(*At("/two"), "Authorization"), std::vector<std::string>{"Bearer new"});
}

TEST_F(WebRequestManagerTest, AThrowingHandlerIsLoggedAndEverythingIsReleased) {
    server.SetRoute("/x", {200});
    auto r = Plain("/x");
    // The exception is thrown while the answer is being delivered. It must be caught and logged on
    // the way, and the clean-up after the handlers must still run: the request is disposed, its
    // transfer closed and its state set to Done.
    r->On([](IWebRequestProcessor&, float) { throw std::runtime_error("handler broke"); });
    r->Queue();
    ASSERT_TRUE(Until([&] { return r->IsDisposed(); }));
    EXPECT_EQ(Count(log.crash, "handler broke"), 1);
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
    EXPECT_EQ(State(r), RequestState::Done);
}

TEST_F(WebRequestManagerTest, AHandlerMayQueueItsRequestAgain) {
    server.SetRoute("/x", {200});
    auto r = Plain("/x");
    int answers = 0;
    r->On([&](IWebRequestProcessor&, float) {
        // The request is queued again while its first answer is still being handled. The clean-up
        // of the first run must leave the new one alone, and the handler must stay registered, or
        // the count would stop at 1.
        if (++answers == 1) r->Queue();
    });
    r->Queue();
    // If the request were disposed after its first answer, this wait would end too early and the
    // counts below would be 1.
    ASSERT_TRUE(Until([&] { return r->IsDisposed(); }));
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(server.TotalHits(), 2);
}

}  // namespace
}  // namespace services
