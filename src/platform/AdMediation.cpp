/*
 * Plays the part of an ad-mediation SDK from a script, recording the calls made to it and
 * answering them later. Load, Show, Initialize and banner refreshes put lambdas in `due` with a
 * time counted from `now`, and Poll moves `now` and runs what has come due. A full-screen unit
 * goes from `loading` to `ready`, and Show takes it out of `ready` before queuing its display,
 * revenue, reward and end. A banner is drawn while it is both in `shownBanners` and in `ready`.
 * The queued lambdas and the drawing overlay hold the address of the one Data object, so it has to
 * stay in place.
 */
#include "platform/AdMediation.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "platform/AdPlaceholder.h"
#include "engine/render/TextMeasurer.h"
#include "engine/stage/SceneRenderer.h"
#include "platform/DueCalls.h"

namespace platform {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    // Reached only by a value outside the enum, such as a cast integer, so that the function still
    // returns a valid string.
    return "banner";
}

namespace {
using Json = nlohmann::ordered_json;
using UnitKey = std::pair<AdFormat, std::string>;
using UnitView = std::pair<AdFormat, std::string_view>;
// Looks keys up by a view of the unit id: whether an ad is ready is asked
// every frame, and a key made for the question would copy the id each time.
struct UnitKeyLess {
    using is_transparent = void;
    // The view points into the key's own string and is good only while that key lives, which a
    // single comparison guarantees.
    static UnitView View(const UnitKey& k) { return {k.first, k.second}; }
    static UnitView View(const UnitView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        // Pairs compare by format first and by id second, so {Banner, "b"} sorts before
        // {Interstitial, "a"}. Stored keys and views must sort alike or lookups in `ready` would
        // miss.
        return View(a) < View(b);
    }
};
constexpr const char* kWaterfallName = "Default Waterfall";

// Keeps the waterfall order, so in a load that succeeded the filled entry is the last element.
Json ResponsesJson(const std::vector<NetworkResponse>& responses) {
    Json lines = Json::array();
    for (const auto& r : responses)
        lines.push_back({{"network", r.network}, {"placement_id", r.placementId}, {"filled", r.filled},
                         {"latency", r.latencySeconds}});
    return lines;
}
}  // namespace

struct AdMediation::Data {
    StandInRecord record;
    MediationScript script;
    // Holds the answers still owed. Clearing it drops them without a callback, which is how
    // Restart forgets loads and shows in flight.
    DueCalls due;
    // The time given to the last Poll, in seconds. A call made between two polls is timed from
    // here and not from a real clock.
    double now = 0.0;
    std::function<void()> onInitialized;
    bool initializing = false;
    bool initialized = false;
    std::map<AdFormat, std::vector<MediationListener>> listeners;
    // Units with a load in flight. A queued answer counts only if its key is still here.
    std::set<UnitKey> loading;
    // Ads loaded and not yet used up. HideBanner leaves a banner's entry alone, so showing it
    // again needs no new load.
    std::map<UnitKey, MediatedAdInfo, UnitKeyLess> ready;
    int creatives = 0;
    bool placeholders = false;
    bool placeholdersCloseThemselves = true;
    // Placeholders by unit, held as handles because the player may close one first; Get() is
    // checked for null before each use.
    std::map<UnitKey, engine::Handle<AdPlaceholder>> open;
    // Banners shown, in show order; each show starts a new refresh count.
    std::vector<std::string> shownBanners;
    // Goes up on each show and each hide, never down while running. After show, hide, show it
    // reads 3, so a refresh queued under 1 knows that it is stale.
    std::map<std::string, int> bannerShows;
    // Zero until the first CreateBanner registers the drawing callback; a non-zero value prevents
    // a second registration.
    int overlay = 0;

    // Tests only that the unit holds a creative. Its callers take units from `shownBanners`, which
    // supplies the other half of being visible.
    bool BannerVisible(const std::string& unit) const { return ready.count(UnitView{AdFormat::Banner, unit}) > 0; }
    void ScheduleRefresh(const std::string& unit);
    void DrawBanners(engine::DrawList& out) const;

    // Common end of an ad, for the player's close and for the scripted time. It only drops the
    // handle; the placeholder itself is removed by Close or Dismiss before this runs.
    void Hide(AdFormat format, const MediatedAdInfo& info) {
        open.erase({format, info.adUnitId});
        Call("hidden", {{"format", info.format}, {"unit", info.adUnitId}, {"placement", info.placement}});
        Raise(format, &MediationListener::onHidden, info);
    }

    // Every listener of the format hears each callback; a copy is walked, so
    // a listener added by a callback hears only the next one.
    template <class Member, class... Args>
    void Raise(AdFormat format, Member member, const Args&... args) {
        // The copy also keeps the running callback alive if it calls SetListener, which replaces
        // the list. A format without listeners gets an empty list here and nothing is called.
        const std::vector<MediationListener> all = listeners[format];
        for (const MediationListener& l : all)
            if (const auto& cb = l.*member) cb(args...);
    }

    // The ordered JSON keeps "call" as the first key of the line. A field that was itself named
    // "call" would overwrite it in the update.
    void Call(const char* call, Json fields = Json::object()) {
        Json entry;
        entry["call"] = call;
        entry.update(fields);
        record.Add(std::move(entry));
    }
};

AdMediation& AdMediation::Instance() {
    static AdMediation instance;
    return instance;
}

AdMediation::AdMediation() : data_(std::make_unique<Data>()) {}
// Defaulted here and not in the header, because the unique_ptr needs the complete Data type to
// delete it.
AdMediation::~AdMediation() = default;

// Holds a single callback, read when the answer runs, so one set after Initialize but before the
// answer is still called.
void AdMediation::SetInitializedCallback(std::function<void()> callback) {
    data_->onInitialized = std::move(callback);
    data_->Call("set_initialized_callback");
}

void AdMediation::SetVerboseLogging(bool on) { data_->Call("set_verbose_logging", {{"on", on}}); }

void AdMediation::SetCreativeDebuggerEnabled(bool on) { data_->Call("set_creative_debugger", {{"on", on}}); }

// The key itself stays out of the record.
void AdMediation::SetSdkKey(const std::string& key) {
    data_->Call("set_sdk_key", {{"key_length", key.size()}});
}

void AdMediation::Initialize(std::vector<std::string> unitIds) {
    // The ids are only recorded. Load does not compare its unit with this list, nor does it wait
    // for initialisation.
    data_->Call("initialize", {{"unit_ids", unitIds}});
    // Once answered, a new initialisation answers again at once; one in
    // flight is not asked twice.
    if (data_->initializing || !data_->script.initializedAnswers) return;
    data_->initializing = true;
    // With a latency of 0.5 and `now` at 10, the first answer is due at 10.5; a repeat after that
    // is due at `now` itself.
    const double delay = data_->initialized ? 0.0 : data_->script.initializedLatency;
    data_->due.Add(data_->now + delay, [d = data_.get()] {
        // Both flags change before the callback, so inside it IsInitialized is already true and
        // another Initialize is accepted.
        d->initializing = false;
        d->initialized = true;
        d->Call("initialized");
        if (d->onInitialized) d->onInitialized();
    });
}

bool AdMediation::IsInitialized() const { return data_->initialized; }

void AdMediation::SetConsentState(std::string state) {
    // Set before the call is recorded, so that the line for this change already carries the new
    // state.
    data_->record.SetConsentState(state);
    data_->Call("set_consent", {{"state", state}});
}

void AdMediation::SetListener(AdFormat format, MediationListener listener) {
    data_->listeners[format] = {std::move(listener)};
}

void AdMediation::AddListener(AdFormat format, MediationListener listener) {
    data_->listeners[format].push_back(std::move(listener));
}

// Settles the outcome now, from a copy of the unit's script, and only delivers it later. A script
// set in the meantime does not change a load in flight.
void AdMediation::Load(AdFormat format, const std::string& unitId) {
    Data& d = *data_;
    d.Call("load", {{"format", AdFormatName(format)}, {"unit", unitId}});
    const UnitKey key{format, unitId};
    // A repeated request is recorded but gets no answer of its own; the load in flight answers for
    // both. A unit that is already ready may load again, and the new ad replaces the old.
    if (d.loading.count(key)) return;
    UnitScript unit = d.script.For(unitId);
    // Changes only the local copy, so the other formats and the script itself keep their fill
    // setting.
    if (format == AdFormat::Banner && !d.script.bannersFill) unit.fill = false;
    if (unit.neverAnswers) {
        // With nothing queued, the key stays until Restart, and further loads of this unit stop at
        // the duplicate check above.
        d.loading.insert(key);
        return;
    }
    std::vector<NetworkResponse> responses;
    // Without scripted lines one is made up from the unit itself: "abc" answers through the
    // placement "abc-line-1".
    if (unit.responses.empty()) {
        responses.push_back({MediationScript::kFakeNetwork, unitId + "-line-1", unit.fill, unit.latency});
    } else {
        for (const auto& line : unit.responses)
            responses.push_back({line.network, line.placementId, false, line.latency});
        // Only the last line can win. Three lines with fill give false, false, true; without fill
        // all three stay false.
        responses.back().filled = unit.fill;
    }
    d.loading.insert(key);
    d.due.Add(d.now + unit.latency, [&d, key, unit, responses] {
        // Erasing before any listener runs also lets onLoadFailed or onLoaded call Load for the
        // same unit again without being taken for a duplicate.
        if (!d.loading.erase(key)) return;  // a restart forgot it
        if (!unit.fill) {
            d.Call("load_failed", {{"format", AdFormatName(key.first)}, {"unit", key.second}, {"code", kNoFillCode},
                                   {"responses", ResponsesJson(responses)}});
            d.Raise(key.first, &MediationListener::onLoadFailed, key.second,
                    MediationError{kNoFillCode, "No Fill", responses, kWaterfallName, unit.latency});
            return;
        }
        MediatedAdInfo info;
        info.adUnitId = key.second;
        info.format = AdFormatName(key.first);
        // back() is valid because both branches above leave at least one response, and on a fill
        // the last one is the winner.
        info.networkName = responses.back().network;
        info.networkPlacement = responses.back().placementId;
        info.creativeId = "creative-" + std::to_string(++d.creatives);
        info.revenue = unit.revenue;
        info.waterfallName = kWaterfallName;
        info.latencySeconds = unit.latency;
        info.responses = responses;
        // Stored before listeners are told, so an onLoaded callback can check IsReady or call Show
        // straight away.
        d.ready[key] = info;
        d.Call("loaded", {{"format", info.format}, {"unit", key.second}, {"network", info.networkName},
                          {"placement_id", info.networkPlacement}, {"responses", ResponsesJson(responses)}});
        d.Raise(key.first, &MediationListener::onLoaded, info);
    });
}

bool AdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    return data_->ready.count(UnitView{format, unitId}) > 0;
}

void AdMediation::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    Data& d = *data_;
    d.Call("show", {{"format", AdFormatName(format)}, {"unit", unitId}, {"placement", placement}});
    const auto it = d.ready.find(UnitView{format, unitId});
    // Showing a unit that is not ready leaves its line in the record and raises no callback.
    if (it == d.ready.end()) return;
    // Copied because the erase below destroys the entry; the queued lambdas then carry their own
    // copies.
    MediatedAdInfo info = it->second;
    info.placement = placement;
    // The ad is used up at once, before it is displayed. A second Show does nothing, and the game
    // can already load the next ad while this one is up.
    d.ready.erase(it);
    const UnitScript unit = d.script.For(unitId);
    if (unit.displayFails) {
        // Due at once but still queued, so the failure is heard from Poll and not inside Show. The
        // ad is spent all the same and needs a new load.
        d.due.Add(d.now, [&d, format, info] {
            d.Call("display_failed", {{"format", info.format}, {"unit", info.adUnitId}});
            d.Raise(format, &MediationListener::onDisplayFailed, info,
                    MediationError{kDisplayFailedCode, "Display failed", info.responses, info.waterfallName,
                                   info.latencySeconds});
        });
        return;
    }
    // A negative value means no reward: another format, or a rewarded unit whose script names
    // none. Zero is a real reward, due immediately.
    const double rewardAfter = format == AdFormat::Rewarded && unit.rewardAfter ? *unit.rewardAfter : -1.0;
    d.due.Add(d.now, [&d, format, info, rewardAfter] {
        d.Call("displayed", {{"format", info.format}, {"unit", info.adUnitId}, {"placement", info.placement}});
        if (d.placeholders) {
            // The close button's tap ends the ad at the next poll.
            AdPlaceholder* shown = AdPlaceholder::Open(info.format, info.adUnitId, rewardAfter, [&d, format, info] {
                d.due.Add(d.now, [&d, format, info] { d.Hide(format, info); });
            });
            // Kept so that the reward and the timed end can find this placeholder by format and
            // unit.
            d.open[{format, info.adUnitId}] = engine::Handle<AdPlaceholder>(shown);
        }
        d.Raise(format, &MediationListener::onDisplayed, info);
        d.Call("revenue_paid", {{"format", info.format}, {"unit", info.adUnitId}, {"revenue", info.revenue}});
        d.Raise(format, &MediationListener::onRevenuePaid, info);
    });
    // Counted from the Show call. With `now` at 20, a reward after 5 and 8 seconds on screen, the
    // ad displays at 20, rewards at 25 and hides at 28.
    if (rewardAfter >= 0.0)
        d.due.Add(d.now + rewardAfter, [&d, format, info] {
            d.Call("reward", {{"unit", info.adUnitId}, {"placement", info.placement}});
            // No entry or an empty handle means there is nothing on screen to update; the reward
            // is raised either way.
            if (const auto it = d.open.find({format, info.adUnitId}); it != d.open.end())
                if (AdPlaceholder* shown = it->second.Get()) shown->RewardGranted();
            d.Raise(format, &MediationListener::onReward, info);
        });
    // On a screen the player closes it; headless (and without placeholders)
    // it ends after its scripted time.
    if (!d.placeholders || d.placeholdersCloseThemselves)
        d.due.Add(d.now + unit.showSeconds, [&d, format, info] {
            // Dismiss discards the placeholder's close callback, so removing it here does not
            // queue another Hide.
            if (const auto it = d.open.find({format, info.adUnitId}); it != d.open.end())
                if (AdPlaceholder* shown = it->second.Get()) shown->Dismiss();
            d.Hide(format, info);
        });
}

// `closeThemselves` matters only while `on` is true; without placeholders each displayed ad ends
// after its scripted time.
void AdMediation::ShowPlaceholders(bool on, bool closeThemselves) {
    data_->placeholders = on;
    data_->placeholdersCloseThemselves = closeThemselves;
}

void AdMediation::SetExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                    const std::string& value) {
    // Recorded only: the value is not stored and changes nothing about later loads.
    data_->Call("extra", {{"format", AdFormatName(format)}, {"unit", unitId}, {"key", key}, {"value", value}});
}

void AdMediation::SetLocalExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                         const std::string& value) {
    data_->Call("local_extra", {{"format", AdFormatName(format)}, {"unit", unitId}, {"key", key}, {"value", value}});
}

void AdMediation::CreateBanner(const std::string& unitId) {
    Data& d = *data_;
    d.Call("create_banner", {{"unit", unitId}, {"position", kBannerPosition}});
    if (!d.overlay)
        d.overlay = engine::SceneRenderer::Main().AddOverlay([&d](engine::DrawList& out) { d.DrawBanners(out); });
    // A network's view is on screen from its first creative until hidden.
    if (std::find(d.shownBanners.begin(), d.shownBanners.end(), unitId) == d.shownBanners.end()) {
        d.shownBanners.push_back(unitId);
        // Raised before ScheduleRefresh, which reads the count to mark the refresh it queues.
        ++d.bannerShows[unitId];
        d.ScheduleRefresh(unitId);
    }
    // Runs even for a banner already shown, so creating it again asks for a new creative. The
    // strip appears once a load has filled.
    Load(AdFormat::Banner, unitId);
}

void AdMediation::SetBannerBackgroundColor(const std::string& unitId, const std::string& rgba) {
    data_->Call("banner_background", {{"unit", unitId}, {"color", rgba}});
}

void AdMediation::ShowBanner(const std::string& unitId) {
    Data& d = *data_;
    d.Call("show_banner", {{"unit", unitId}});
    // Already shown: the running refresh timer is kept, not started afresh.
    if (std::find(d.shownBanners.begin(), d.shownBanners.end(), unitId) != d.shownBanners.end()) return;
    // No load is asked for here. A banner that kept its creative is drawn again, and one without
    // stays invisible until a load fills.
    d.shownBanners.push_back(unitId);
    ++d.bannerShows[unitId];
    d.ScheduleRefresh(unitId);
}

void AdMediation::HideBanner(const std::string& unitId) {
    Data& d = *data_;
    d.Call("hide_banner", {{"unit", unitId}});
    const auto it = std::find(d.shownBanners.begin(), d.shownBanners.end(), unitId);
    if (it == d.shownBanners.end()) return;
    d.shownBanners.erase(it);
    ++d.bannerShows[unitId];  // the refresh owed to the last show is void
}

std::vector<std::string> AdMediation::VisibleBanners() const {
    std::vector<std::string> visible;
    for (const auto& unit : data_->shownBanners)
        if (data_->BannerVisible(unit)) visible.push_back(unit);
    return visible;
}

// While on screen a banner pays for the creative it showed, then the network
// swaps in a new one, which the game hears as a load.
void AdMediation::Data::ScheduleRefresh(const std::string& unit) {
    // Zero or less turns refreshing off.
    if (script.bannerRefreshSeconds <= 0.0) return;
    const int show = bannerShows[unit];
    // With 30 seconds and a show at 100 the refresh is due at 130. If Poll arrives at 131, the
    // next is due at 161, since the new delay counts from that poll.
    due.Add(now + script.bannerRefreshSeconds, [this, unit, show] {
        if (bannerShows[unit] != show) return;
        const auto it = ready.find({AdFormat::Banner, unit});
        // Without a creative nothing is paid or swapped, but the timer below goes on and tries
        // again a period later.
        if (it != ready.end()) {
            // Copied because listeners run below and may change `ready`, which would leave a
            // reference into it dangling.
            const MediatedAdInfo paid = it->second;
            Call("revenue_paid", {{"format", paid.format}, {"unit", unit}, {"revenue", paid.revenue}});
            Raise(AdFormat::Banner, &MediationListener::onRevenuePaid, paid);
            MediatedAdInfo fresh = paid;
            fresh.creativeId = "creative-" + std::to_string(++creatives);
            ready[{AdFormat::Banner, unit}] = fresh;
            Call("loaded", {{"format", fresh.format}, {"unit", unit}, {"network", fresh.networkName},
                            {"placement_id", fresh.networkPlacement}, {"responses", ResponsesJson(fresh.responses)}});
            Raise(AdFormat::Banner, &MediationListener::onLoaded, fresh);
        }
        // Asked again because a listener may have hidden the banner meanwhile. If it also showed
        // it again, that show has queued its own refresh, and a second chain would pay twice.
        if (bannerShows[unit] == show) ScheduleRefresh(unit);
    });
}

void AdMediation::Data::DrawBanners(engine::DrawList& out) const {
    const engine::ScreenInfo screen = engine::Engine::Current().GetBackend().Screen();
    // At 320 dpi this gives 50 × 320 / 160 = 100 pixels.
    const float height = kAdaptiveBannerHeightDp * screen.dpi / 160.f;
    const float bottom = screen.safeArea.y;
    const float width = static_cast<float>(screen.width);
    for (const auto& unit : shownBanners) {
        // Shown but still waiting for its first creative, or its load failed: nothing is drawn.
        if (!BannerVisible(unit)) continue;
        engine::DrawCommand& strip = out.Add(engine::DrawKind::Image);
        strip.world = false;
        strip.order = 32767;
        strip.color = {0.93f, 0.93f, 0.94f, 1.f};
        strip.quad[0] = {0.f, bottom};
        strip.quad[1] = {width, bottom};
        strip.quad[2] = {width, bottom + height};
        strip.quad[3] = {0.f, bottom + height};
        // The strip is complete by now and is not touched again, so nothing relies on its
        // reference outlasting this Add.
        engine::DrawCommand& text = out.Add(engine::DrawKind::Text);
        text.world = false;
        text.order = 32767;
        text.color = {0.2f, 0.2f, 0.22f, 1.f};
        text.text = std::string(kBannerTextPrefix) + unit;
        text.font = "default";
        text.fontSize = height * 0.4f;
        const engine::TextMeasurer& m = engine::TextMeasurer::Current();
        const float w = m.Width(text.font, text.fontSize, engine::FontStyle::Normal, text.text);
        const float line = m.LineHeight(text.font, text.fontSize);
        // Centres the text both ways. A 300 pixel text on a 1080 screen starts at x 390; a 48
        // pixel line in a 100 pixel strip sits 26 above its bottom.
        const engine::Vec2 origin{(width - w) * 0.5f, bottom + (height - line) * 0.5f};
        // One line covers the whole text, and its end is counted in bytes, not characters.
        text.lines.push_back({0, static_cast<int>(text.text.size()), origin, w});
        text.quad[0] = origin;
        text.quad[1] = {origin.x + w, origin.y};
        text.quad[2] = {origin.x + w, origin.y + line};
        text.quad[3] = {origin.x, origin.y + line};
    }
}

void AdMediation::NoteHandlerStart(AdFormat format) {
    data_->Call("handler_start", {{"format", AdFormatName(format)}});
}

void AdMediation::ShowMediationDebugger() {
    data_->Call("show_mediation_debugger");
    engine::LogInfo("Mediation debugger: no suite to open in this build; the call is recorded.");
}

int AdMediation::Poll(double now) {
    // Moved before the queue runs, so whatever a callback asks for is timed from this poll and not
    // the previous one.
    data_->now = now;
    return data_->due.Poll(now);
}

// Answers already queued keep the unit data they copied, while a banner refresh reads its interval
// anew each time it is scheduled.
void AdMediation::SetScript(MediationScript script) { data_->script = std::move(script); }
const MediationScript& AdMediation::Script() const { return data_->script; }

bool AdMediation::SetFile(const std::filesystem::path& path) { return data_->record.SetFile(path); }
const std::vector<nlohmann::ordered_json>& AdMediation::Records() const { return data_->record.All(); }
std::vector<nlohmann::ordered_json> AdMediation::Calls(const std::string& call) const {
    return data_->record.Calls(call);
}

// The overlay id stays as well: the registered callback still draws from this same Data, and
// registering another would draw every strip twice.
void AdMediation::Restart() {
    Data& d = *data_;
    d.due.Clear();
    d.onInitialized = {};
    d.initializing = d.initialized = false;
    d.listeners.clear();
    d.loading.clear();
    d.ready.clear();
    d.open.clear();
    d.shownBanners.clear();
    d.bannerShows.clear();
    d.record.Clear();
    d.now = 0.0;
}

}  // namespace platform
