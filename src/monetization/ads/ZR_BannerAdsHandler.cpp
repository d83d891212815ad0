/*
 * Decides which banner unit is on screen and tells the layout when a banner appears or goes. Init
 * registers one SDK listener and starts a routine that creates the units. Their load events reach
 * OnAdLoadChanged, which starts a rotation pass or shows the best unit after a short delay.
 * shouldShow holds the screen's wish between events, and continueShenanigans holds a load change
 * that arrives during a pass. Reset and the destructor stop the tagged routines first, because
 * these use the handler and its units by raw pointer.
 */
#include "monetization/ads/ZR_BannerAdsHandler.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "platform/AdMediation.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ZR_BannerAdsHandler);

namespace {
constexpr const char* kShenanigans = "[AdsSystem-SHENANIGANS] ";
}  // namespace

ZR_BannerAdsHandler::~ZR_BannerAdsHandler() { engine::RoutineScheduler::Main().StopByTag(ROUTINE_TAG); }

void ZR_BannerAdsHandler::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_adaptiveHeightDp", adaptiveHeightDp);
    v.Field("_density", density);
}

float ZR_BannerAdsHandler::GetBannerHeight(float canvasHeight) {
    const engine::ScreenInfo screen = engine::Engine::Current().GetBackend().Screen();
    const float dp = adaptiveHeightDp > 0.f ? adaptiveHeightDp : platform::AdMediation::Instance().AdaptiveBannerHeightDp();
    const float d = density > 0.f ? density : screen.dpi / 160.f;
    // Must come before the division below.
    if (screen.height <= 0) {
        if (!zeroScreenLogged_) framework::Log::Warning(ZERO_SCREEN_MESSAGE);
        zeroScreenLogged_ = true;
        return 0.f;
    }
    const float ratio = canvasHeight / static_cast<float>(screen.height);
    // For example, 50 dp at density 3 is 150 pixels; a canvas 1920 high on a 2400-pixel screen has
    // ratio 0.8, so the banner is 120 canvas units high.
    const float height = dp * d * ratio;
    framework::Log::Message(HEIGHT_MESSAGE, {}, 0, height, dp, d, ratio);
    return height;
}

void ZR_BannerAdsHandler::Init(AdsSystem* system) {
    system_ = system;
    initialized = true;
    const ZamrockGameConfig_Ads* config = system ? system->config() : nullptr;
    units_ = config && config->bannerUnits ? config->bannerUnits->Units() : std::vector<AdUnit>{};
    // One listener for the format, each unit taking only its own callbacks.
    const engine::Handle<ZR_BannerAdsHandler> self(this);
    // The SDK keeps this listener past the call, so it goes through a handle: once the handler is
    // gone, or Reset has emptied ads, a callback does nothing.
    const auto each = [self](auto call) {
        if (ZR_BannerAdsHandler* me = self.Get())
            for (const auto& ad : me->ads) call(*ad);
    };
    platform::MediationListener listener;
    listener.onLoaded = [each](const platform::MediatedAdInfo& i) { each([&](ZR_BannerAd& a) { a.OnLoaded(i); }); };
    listener.onLoadFailed = [each](const std::string& id, const platform::MediationError& e) {
        each([&](ZR_BannerAd& a) { a.OnLoadFailed(id, e); });
    };
    listener.onRevenuePaid = [each](const platform::MediatedAdInfo& i) {
        each([&](ZR_BannerAd& a) { a.OnRevenuePaid(i); });
    };
    listener.onClicked = [each](const platform::MediatedAdInfo& i) { each([&](ZR_BannerAd& a) { a.OnClicked(i); }); };
    platform::AdMediation::Instance().SetListener(platform::AdFormat::Banner, std::move(listener));
    engine::RoutineScheduler::Main().Start(CreateUnits(units_), ROUTINE_TAG,
                                           engine::Handle<engine::Object>(framework::Dispatcher::Instance()));
}

// Takes the list by value so that the coroutine owns it across its pauses, whatever happens to
// units_.
engine::Routine ZR_BannerAdsHandler::CreateUnits(std::vector<AdUnit> units) {
    for (const AdUnit& unit : units) {
        auto ad = std::make_unique<ZR_BannerAd>(unit, this);
        ZR_BannerAd* made = ad.get();
        // The unit joins ads and gets its listeners before Initialize, because SDK callbacks reach
        // only units in ads. Growing the vector moves the owning pointers, not the units, so made
        // stays valid.
        ads.push_back(std::move(ad));
        made->OnAdLoaded += framework::Listener<>::Bind(this, &ZR_BannerAdsHandler::OnAdLoadChanged);
        made->OnAdLoadFailed += framework::Listener<>::Bind(this, &ZR_BannerAdsHandler::OnAdLoadChanged);
        made->Initialize(system_);
        auto pause = engine::WaitSeconds(engine::Random::Range(UNIT_PAUSE_MIN, UNIT_PAUSE_MAX));
        co_await pause;
    }
}

void ZR_BannerAdsHandler::Reset() {
    engine::RoutineScheduler::Main().StopByTag(ROUTINE_TAG);
    bannerShenanigansRoutine = {};
    for (const auto& ad : ads) ad->Reset();
    ads.clear();
    currentAd = nullptr;
    shouldShow = continueShenanigans = false;
    initialized = false;
    system_ = nullptr;
    units_.clear();
    NoteVisibility();
}

// Read afresh on each call, so a changed switch counts from the next load or show.
bool ZR_BannerAdsHandler::Rotating() const {
    return system_ && system_->config_banner_shenanigans && system_->config_banner_shenanigans->Value();
}

// Ranks by priority, while the rotation ranks by CPM first, so the two may choose different units.
ZR_BannerAd* ZR_BannerAdsHandler::BestLoaded() const {
    auto best = HighestPriorityLoaded(
        ads, [](const std::unique_ptr<ZR_BannerAd>& a) { return a->loaded; },
        [](const std::unique_ptr<ZR_BannerAd>& a) { return a->Unit().priority; });
    return best ? best->get() : nullptr;
}

// A unit switch is one change for the layout: the units' own reports wait
// until the switch is over.
struct ZR_BannerAdsHandler::Switch {
    // A count rather than a flag, so overlapping switches report once, when the last one ends.
    explicit Switch(ZR_BannerAdsHandler& h) : handler(h) { ++handler.switching_; }
    ~Switch() {
        --handler.switching_;
        handler.NoteVisibility();
    }
    ZR_BannerAdsHandler& handler;
};

void ZR_BannerAdsHandler::Show(float availableSize, float canvasHeight) {
    if (system_ && system_->NoAds()) return;
    const Switch one(*this);
    // Set before looking for a unit: when none is loaded, OnAdLoadChanged finds the wish and acts
    // on the first load.
    shouldShow = true;
    ZR_BannerAd* best = BestLoaded();
    if (!best) return;
    // Taking the old unit down keeps the wish: the new one is about to show
    // (or the rotation decides), and a later load must still bring it back.
    if (currentAd && currentAd != best) HideAll();
    if (availableSize >= GetBannerHeight(canvasHeight)) {
        // Provisional while rotating: the pass may pick another unit by CPM, and ShowInRotation
        // then replaces this one.
        currentAd = best;
        if (Rotating()) OnAdLoadChanged();
        else best->Show();
    } else {
        Hide();
    }
}

void ZR_BannerAdsHandler::Show() {
    Show(9999.f, static_cast<float>(engine::Engine::Current().GetBackend().Screen().height));
}

// Unlike Hide, keeps shouldShow and any running pass, so a switch of units does not cancel the
// wish.
void ZR_BannerAdsHandler::HideAll() {
    for (const auto& ad : ads) ad->Hide();
    currentAd = nullptr;
}

void ZR_BannerAdsHandler::Hide() {
    HideAll();
    shouldShow = false;
    // A window waited on cannot complete off screen; left running it would
    // keep the next show waiting for its end. The unit keeps its visible
    // seconds, so its next window is only what remains.
    engine::RoutineScheduler::Main().Stop(bannerShenanigansRoutine);
    continueShenanigans = false;
}

void ZR_BannerAdsHandler::OnAdLoadChanged() {
    ++adCount;
    framework::Log::Message("OnAdLoadChanged. impCount: " + std::to_string(adCount));
    if (!shouldShow) return;
    if (Rotating()) {
        // One pass at a time. Several changes during a pass fold into one flag, and so into one
        // follow-up pass that reads the loaded list afresh.
        if (engine::RoutineScheduler::Main().IsRunning(bannerShenanigansRoutine)) {
            continueShenanigans = true;
            return;
        }
        continueShenanigans = false;
        bannerShenanigansRoutine =
            engine::RoutineScheduler::Main().Start(TryPerformBannerShenanigans(), ROUTINE_TAG,
                                                   engine::Handle<engine::Object>(framework::Dispatcher::Instance()));
        return;
    }
    // Loaded listeners run before the unit counts as loaded everywhere.
    const engine::Handle<ZR_BannerAdsHandler> self(this);
    engine::RoutineScheduler::Main().CallDelayed(SHOW_DELAY, [self] {
        if (ZR_BannerAdsHandler* me = self.Get()) me->Show();
    });
}

void ZR_BannerAdsHandler::ShowInRotation(ZR_BannerAd* ad) {
    // Covers the hide and the show together: the layout hears nothing when one unit replaces
    // another, but hears false if the new unit's Show is refused.
    const Switch one(*this);
    if (currentAd && currentAd->Id() != ad->Id()) {
        framework::Log::Message(std::string(kShenanigans) + "Hide current");
        currentAd->Hide();
    }
    currentAd = ad;
    ad->Show();
}

// One pass shows the highest-priced loaded unit that has not paid, waits out its window and marks
// it. Say A has CPM 3, B has 2, the window is 30 seconds, and B loads while A is up: A completes
// its 30, the flag set by B's load starts a second pass, and B gets its 30. With no further load
// change the passes stop and B stays up.
engine::Routine ZR_BannerAdsHandler::TryPerformBannerShenanigans() {
    // Two frames: a load's listeners run before the unit is fully loaded.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    const std::vector<ZR_BannerAd*> notPaid = AllLoadedAdsThatHaveNotPaid();
    framework::Log::Message(std::string(kShenanigans) + "TryPerformBannerShenanigans. adsToShowThatHaveNotPaid: " +
                            std::to_string(notPaid.size()));
    if (!notPaid.empty()) {
        ZR_BannerAd* ad = notPaid.front();
        // A screen may have taken the banner down since the load asked.
        if (shouldShow) {
            ShowInRotation(ad);
            const float wait = ad->TimeToPaymentWindowExcess();
            std::ostringstream line;
            line << kShenanigans << "Waiting for payment window: " << wait << " seconds";
            framework::Log::Message(line.str());
            if (wait > 0.f) {
                auto window = engine::WaitSeconds(wait);
                co_await window;
            }
            // Only a window the unit spent on screen counts as paid.
            if (shouldShow && currentAd == ad && ad->showing) ad->HasPaid = true;
        }
    } else {
        const std::vector<ZR_BannerAd*> all = AllLoadedAds();
        framework::Log::Message(std::string(kShenanigans) + "TryPerformBannerShenanigans. adsToShowThatHavePaid: " +
                                std::to_string(all.size()));
        if (!all.empty() && shouldShow) ShowInRotation(all.front());
        // A change flagged during the two frames is already in the lists just read, so it needs no
        // further pass.
        continueShenanigans = false;
    }
    if (continueShenanigans) {
        continueShenanigans = false;
        // The handle moves on to the new pass, so that Hide stops that one and OnAdLoadChanged
        // checks it.
        bannerShenanigansRoutine =
            engine::RoutineScheduler::Main().Start(TryPerformBannerShenanigans(), ROUTINE_TAG,
                                                   engine::Handle<engine::Object>(framework::Dispatcher::Instance()));
    }
}

std::vector<ZR_BannerAd*> ZR_BannerAdsHandler::AllLoadedAds() const {
    std::vector<ZR_BannerAd*> loaded;
    for (const auto& ad : ads)
        if (ad->loaded) loaded.push_back(ad.get());
    // CPM 2 with priority 1, CPM 2 with priority 5 and an unpriced -1 with priority 9 come out as
    // second, first, third. The stable sort keeps list order on a full tie.
    std::stable_sort(loaded.begin(), loaded.end(), [](const ZR_BannerAd* a, const ZR_BannerAd* b) {
        if (a->CPM() != b->CPM()) return a->CPM() > b->CPM();
        return a->Unit().priority > b->Unit().priority;
    });
    return loaded;
}

// Removal keeps the order, so front() is the highest-priced unit still owed a window.
std::vector<ZR_BannerAd*> ZR_BannerAdsHandler::AllLoadedAdsThatHaveNotPaid() const {
    std::vector<ZR_BannerAd*> notPaid = AllLoadedAds();
    std::erase_if(notPaid, [](const ZR_BannerAd* a) { return a->HasPaid; });
    return notPaid;
}

// Reaches the units made so far; CreateUnits adds them over time and does not pass the callback on
// to later ones.
void ZR_BannerAdsHandler::Subscribe(const framework::Listener<>& callback) {
    for (const auto& ad : ads) ad->OnAdLoaded += callback;
}

void ZR_BannerAdsHandler::Unsubscribe(const framework::Listener<>& callback) {
    for (const auto& ad : ads) ad->OnAdLoaded -= callback;
}

bool ZR_BannerAdsHandler::IsLoading() const {
    return std::any_of(ads.begin(), ads.end(), [](const auto& a) { return a->loading; });
}

bool ZR_BannerAdsHandler::HasAdLoaded() const {
    return std::any_of(ads.begin(), ads.end(), [](const auto& a) { return a->loaded; });
}

ZR_BannerAd* ZR_BannerAdsHandler::Ad(const std::string& unitId) const {
    for (const auto& ad : ads)
        if (ad->Id() == unitId) return ad.get();
    return nullptr;
}

void ZR_BannerAdsHandler::NoteVisibility() {
    if (switching_ > 0) return;
    const bool any = std::any_of(ads.begin(), ads.end(), [](const auto& a) { return a->showing; });
    if (any == visible_) return;
    // Stored before firing, so a listener that asks BannerShown() gets the new answer.
    visible_ = any;
    framework::ActionExtensions::Fire(OnBannerVisibilityChanged, any);
}

}  // namespace monetization
