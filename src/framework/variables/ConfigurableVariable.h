#pragma once
// Common body of the remote-configurable variables. Base is the persistent
// variable kind it extends.
//
// Contract:
// - Enable() (called when a load creates the asset; assets made in code call
//   it themselves): kinds that sync on enable call Sync once, then every kind
//   follows the fetch event ("_onFetch", asset data) with Sync, whatever the
//   event's argument. Disable() stops following. Enabling twice subscribes once.
// - Sync reads the remote value by ConfigName() through the remote-config
//   client. An empty remote text changes nothing (value and dirty flag kept).
// - A remote text the variable's reader rejects is logged with the key and
//   skipped: the variable keeps its value and the other variables following the
//   same fetch still sync.

#include "framework/events/BoolEvent.h"
#include "framework/runtime/Log.h"
#include "framework/variables/IConfigurable.h"
#include "platform/RemoteConfigClient.h"

#include <exception>
#include <string>

namespace framework {

inline constexpr std::string_view kRemoteValueRejectedMessage = "Remote config value rejected for key ";

template <class Base, bool SyncOnEnable = true>
class ConfigurableVariable : public Base, public IConfigurable {
    VIALMIX_TYPE(ConfigurableVariable, Base)
public:
    BoolEvent* OnFetch() const override { return onFetch_; }
    void SetOnFetch(BoolEvent* fetchEvent) override {
        const bool wasEnabled = enabled_;
        Disable();
        onFetch_ = fetchEvent;
        if (wasEnabled) Subscribe();
    }
    const std::string& ConfigName() const override { return this->Key(); }
    void SetDefaultValue() override { Base::SetDefaultValue(); }
    bool IsConfigurable() const override { return true; }

    void Enable() {
        if (enabled_) return;
        if constexpr (SyncOnEnable) Sync(false);
        Subscribe();
    }
    void Disable() {
        if (!enabled_) return;
        enabled_ = false;
        if (onFetch_) onFetch_->Unsubscribe(SyncListener());
    }
    bool IsEnabled() const { return enabled_; }

    // `activated` (the fetch result) is not used: every fetch re-reads.
    virtual void Sync(bool activated) = 0;

    void OnLoaded() override {
        Base::OnLoaded();
        Enable();
    }

    void Fields(engine::FieldVisitor& v) override {
        Base::Fields(v);
        v.Field("_onFetch", onFetch_);
    }

protected:
    ConfigurableVariable() = default;

    static platform::RemoteConfigClient& Client() { return platform::RemoteConfigClient::Instance(); }

    // Runs one reading step; a rejected text is logged and the value kept.
    template <class F>
    void Guarded(const std::string& text, F&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            Log::Error(std::string(kRemoteValueRejectedMessage) + ConfigName() + " (\"" + text + "\"): " + e.what());
        }
    }

private:
    Listener<const bool&> SyncListener() { return Listener<const bool&>::Bind(this, &ConfigurableVariable::Sync); }
    void Subscribe() {
        enabled_ = true;
        if (onFetch_) onFetch_->Subscribe(SyncListener());
    }

    BoolEvent* onFetch_ = nullptr;
    bool enabled_ = false;
};

}  // namespace framework
