#pragma once
// Routes the device back key to the topmost view that offers a way back.
// Views carrying a BackButtonObject register it while open. On a back-key
// frame (after the dispatcher's drain) the pressable part whose view's canvas
// has the highest sorting order is pressed (ties: registration order). With
// none pressable, the quit question is offered through the generic popup, on
// the platforms "GameConfig_BackButton" lists and, when it lists screens,
// only on those screens with no popup open.

#include <string>
#include <vector>

#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystem_Configurable.h"

namespace ui {

class BackButtonObject;
class UISystem;
class UIStateBase;

class ZamrockGameConfig_BackButton : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_BackButton, engine::Asset)
public:
    // Our desktop build's platform id.
    static constexpr const char* kCurrentPlatform = "LinuxPlayer";

    // Data: "_quitPlatforms" (platform ids), "allowApplicationQuitForStates".
    void Fields(engine::FieldVisitor& v) override;

    std::vector<std::string> quitPlatforms;
    std::vector<UIStateBase*> allowApplicationQuitForStates;

    // The platform the game runs on is listed.
    bool allowQuit() const;
};

class BackButtonSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_BackButton> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_BackButton>;
    VIALMIX_TYPE(BackButtonSystem, Base)
public:
    static constexpr const char* kProductName = "Vialmix";
    static constexpr const char* kQuitKey = "sys_quit_game";
    static constexpr const char* kYesKey = "sys_generic_yes";
    static constexpr const char* kNoKey = "sys_generic_no";

    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_BackButton"; }
    // Subscribes Check to the dispatcher's back-key callback.
    void Initialize() override;
    // Forgets the registered parts and stops listening to the back key.
    void Reset() override;

    void Check();
    void AskQuit();

    void Register(BackButtonObject* part);
    void Unregister(BackButtonObject* part);
    std::vector<BackButtonObject*> SubscribedBackButtons() const;

    UISystem* uiSystem = nullptr;
    framework::PopupEvent* popupOpen = nullptr;
    framework::SimpleEvent* popupClose = nullptr;

private:
    std::vector<engine::Handle<BackButtonObject>> subscribed_;
};

}  // namespace ui
