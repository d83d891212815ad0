/*
 * Caps the undo list at MAX_SAVED_COMMANDS both when it is written and when it is read, cutting
 * from the end because the newest moves come first.
 */
#include "gameplay/level/CommandsRegisteredVariable.h"

#include <string>

#include "framework/runtime/Log.h"

namespace gameplay {

void CommandsRegisteredVariable::Serialize() {
    const SaveCommandList* list = Peek();
    if (!list || list->size() <= MAX_SAVED_COMMANDS) {
        Base::Serialize();
        return;
    }
    // Trims a copy, so the list held in memory stays whole.
    const auto newest = std::make_shared<SaveCommandList>(list->begin(), list->begin() + MAX_SAVED_COMMANDS);
    SetSerializedText(GetSerializer().Serialize(newest));
    // The base call is skipped on this path, so the dirty flag is cleared here.
    SetIsDirty(false);
}

void CommandsRegisteredVariable::Deserialize() {
    Base::Deserialize();
    SaveCommandList* list = Peek();
    if (!list || list->size() <= MAX_SAVED_COMMANDS) return;
    framework::Log::Warning("Saved undo list " + Key() + " holds " + std::to_string(list->size()) +
                                " moves; only the newest " + std::to_string(MAX_SAVED_COMMANDS) + " are kept",
                            {}, 1);
    list->resize(MAX_SAVED_COMMANDS);
    SetDirty();  // the next save writes the list as kept
}

}  // namespace gameplay
