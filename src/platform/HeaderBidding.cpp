/*
 * Records the SDK calls made to it and answers bid requests later, from a queue of due calls.
 * RequestBid settles the outcome at once from the script and queues its delivery. Poll moves the
 * clock on and runs what is due, which records the answer and then calls back.
 */
#include "platform/HeaderBidding.h"

#include "platform/DueCalls.h"
#include "platform/StandInRecord.h"

namespace platform {

struct HeaderBidding::Data {
    StandInRecord record;
    MediationScript script;
    DueCalls due;
    // The time given to the last Poll; latency is counted from it, not from a real clock.
    double now = 0.0;
    bool started = false;
    int bids = 0;
};

HeaderBidding& HeaderBidding::Instance() {
    static HeaderBidding instance;
    return instance;
}

HeaderBidding::HeaderBidding() : data_(std::make_unique<Data>()) {}
HeaderBidding::~HeaderBidding() = default;

void HeaderBidding::Start(const std::string& appId) {
    data_->started = true;
    data_->record.Add({{"call", "start"}, {"app_id", appId}});
}

bool HeaderBidding::Started() const { return data_->started; }

void HeaderBidding::SetCustomMraidPolicy(std::vector<std::string> versions) {
    data_->record.Add({{"call", "mraid_policy"}, {"policy", kCustomPolicy}, {"versions", versions}});
}

void HeaderBidding::SetMediationNetwork(const std::string& network) {
    data_->record.Add({{"call", "network"}, {"network", network}});
}

void HeaderBidding::RequestBid(const std::string& slotId, int width, int height,
                               std::function<void(const BidResult&)> done) {
    Data& d = *data_;
    d.record.Add({{"call", "bid"}, {"slot", slotId}, {"width", width}, {"height", height}});
    BidResult result;
    // Not having started outranks a scripted error. Only successful bids advance the counter: the
    // first, for slot "a", answers "hb:a:1" and the next, for "b", "hb:b:2".
    if (!d.started) result.error = "not started";
    else if (!d.script.bidError.empty()) result.error = d.script.bidError;
    else result = {true, "hb:" + slotId + ":" + std::to_string(++d.bids), {}};
    result.ok = result.error.empty();
    // With the last Poll at 10.0 and a latency of 0.5, the answer is due at 10.5. The lambda may
    // refer to the data because the queue holding it lives in that same data.
    d.due.Add(d.now + d.script.bidLatency, [&d, slotId, result, done = std::move(done)] {
        nlohmann::ordered_json entry{{"call", result.ok ? "bid_response" : "bid_error"}, {"slot", slotId}};
        if (result.ok) entry["response"] = result.response;
        else entry["error"] = result.error;
        d.record.Add(std::move(entry));
        if (done) done(result);
    });
}

int HeaderBidding::Poll(double now) {
    // Set before the queue runs, so a bid requested inside a callback counts its latency from this
    // moment.
    data_->now = now;
    return data_->due.Poll(now);
}

void HeaderBidding::SetScript(MediationScript script) { data_->script = std::move(script); }
bool HeaderBidding::SetFile(const std::filesystem::path& path) { return data_->record.SetFile(path); }
const std::vector<nlohmann::ordered_json>& HeaderBidding::Records() const { return data_->record.All(); }
std::vector<nlohmann::ordered_json> HeaderBidding::Calls(const std::string& call) const {
    return data_->record.Calls(call);
}
void HeaderBidding::SetConsentState(std::string state) { data_->record.SetConsentState(std::move(state)); }

// The bid counter is kept, so response texts do not repeat after a restart.
void HeaderBidding::Restart() {
    data_->due.Clear();
    data_->record.Clear();
    data_->started = false;
    data_->now = 0.0;
}

}  // namespace platform
