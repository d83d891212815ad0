#pragma once
// A two-way switch between the world and the regional leaderboard: its
// buttons set a pair of variables (the int 0 or 1 and the bool false or
// true), both of which must be set. Its look fields are scene data that
// no operation reads yet.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Text.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"

namespace ui {

class UISystem;
class UIStateBase;

enum class ConnectedVariableType { Bool = 0, Int = 1 };

class SwitchToggle : public engine::Component {
    VIALMIX_TYPE(SwitchToggle, engine::Component)
public:
    engine::Handle<engine::Text> leftText, rightText;
    engine::Handle<engine::RectTransform> activeStateTransform;
    engine::Vec2 activeStateOffsetMin{0.f, 0.f}, activeStateOffsetMax{0.f, 0.f};
    UISystem* uiSystem = nullptr;
    UIStateBase* updateVisualsForState = nullptr;
    ConnectedVariableType connectedVarType = ConnectedVariableType::Bool;
    framework::BoolVariable* connectedVariable = nullptr;
    framework::IntVariable* connectedIntVariable = nullptr;

    void ChangeLeaderboardTypeToWorld() { Set(0, false); }
    void ChangeLeaderboardTypeToRegion() { Set(1, true); }

private:
    void Set(int type, bool region) {
        if (!connectedIntVariable || !connectedVariable) return;
        connectedIntVariable->SetValue(type);
        connectedVariable->SetValue(region);
    }
};

}  // namespace ui
