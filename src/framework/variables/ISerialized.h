#pragma once
// What the game-data store sees of a persistent variable: one text value under
// one key.

#include "framework/events/Listener.h"
#include "framework/variables/CustomSerializer.h"

#include <string>

namespace framework {

class ISerialized {
public:
    virtual ~ISerialized() = default;

    // The preference key the text is saved under.
    virtual const std::string& Key() const = 0;
    // Key with every "PlayerData_" removed; computed once and kept.
    virtual const std::string& CloudStorageKey() = 0;
    // Raised each time the store takes the variable's text (Serialized_Save).
    // Adding and removing are safe from any thread.
    virtual void AddOnSave(Listener<> action) = 0;
    virtual void RemoveOnSave(const Listener<>& action) = 0;
    // When dirty, makes the text again (clearing the flag); then raises the
    // save callbacks and gives the last text (the empty text when it is missing).
    virtual std::string Serialized_Save() = 0;
    // The last text made or read; missing (nullopt) is not the same as empty.
    virtual const StoredText& Serialized() const = 0;
    // Takes `text` as the last text and reads the value from it; the variable
    // ends clean with a change notification queued. An empty or missing text
    // gives the kind's empty-text default.
    virtual void Serialized_Load(StoredText text) = 0;
    // Takes the default value, makes its text and reads it back: clean.
    virtual void SetDefaultValue() = 0;
    virtual bool NeedsMigration() const = 0;
    virtual void Migrate() = 0;
    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool dirty) = 0;
};

}  // namespace framework
