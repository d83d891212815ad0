#pragma once
// A save slot's undo list: the persistent record variable holding the list
// of SaveCommand, newest first, as compact JSON (text form in SaveCommand.h).
//
// A slot keeps at most MAX_SAVED_COMMANDS moves: a text holding more is
// read as its newest MAX_SAVED_COMMANDS (with a warning naming the key; the
// slot's board is untouched), and only that many are written. The level in
// play keeps every move it makes; only the saved copy is bounded. The bound is
// far above any real course (a level is solved in some forty pours), so only
// a runaway list (an automatic player pouring back and forth for hours) meets
// it, and the text written, and the time to read it back, stop growing there.

#include <cstddef>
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
    static constexpr std::size_t MAX_SAVED_COMMANDS = 10000;

    CommandsRegisteredVariable() = default;

    // The held list or null, without creating one.
    SaveCommandList* Peek() const { return StoredValue().get(); }

    void Serialize() override;
    void Deserialize() override;
};

}  // namespace gameplay
