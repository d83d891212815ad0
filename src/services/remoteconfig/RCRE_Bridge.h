#pragma once
// Where the runtime config editor would be found and opened from. A shell:
// nothing opens the editor, and its operations do nothing yet.

namespace services {

class RCRE_Controller;
class RemoteConfigSystem;

class RCRE_Bridge {
public:
    static constexpr const char* CANVAS_PATH = "[Canvas - RCRE_Editor]";
    static constexpr const char* CANVAS_PATH_VARIANT = "[Canvas - RCRE_Editor]-Variant";
    static constexpr const char* RCRE_CONFIG_PATH = "RCRE_ConfigurableVariablesReferencer";

    static void LoadEditor(RemoteConfigSystem* remoteConfigSystem) { (void)remoteConfigSystem; }
    static void OnContinue() {}

private:
    static inline RemoteConfigSystem* remoteConfigSystem_ = nullptr;
    static inline RCRE_Controller* controller_ = nullptr;
};

}  // namespace services
