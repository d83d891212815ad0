#pragma once
// A save slot's undo list: the persistent record variable holding the list
// of SaveCommand, newest first, as compact JSON (text form in SaveCommand.h).

#include <memory>
#include <vector>

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/level/OrderedRecordSerializer.h"
#include "gameplay/level/SaveCommand.h"

namespace gameplay {

using SaveCommandList = std::vector<SaveCommand>;

class CommandsRegisteredVariable
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<SaveCommandList>,
                                                          OrderedRecordSerializer<SaveCommandList>> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<SaveCommandList>,
                                                              OrderedRecordSerializer<SaveCommandList>>;
    VIALMIX_TYPE(CommandsRegisteredVariable, Base)
public:
    CommandsRegisteredVariable() = default;

    // The held list or null, without creating one.
    SaveCommandList* Peek() const { return StoredValue().get(); }
};

}  // namespace gameplay
