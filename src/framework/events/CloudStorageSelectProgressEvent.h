/*
 * Hands listeners two string maps and a callback that takes the chosen location. Both maps have
 * one type, so the compiler cannot catch a swap. Invoke does not wait for a choice; the answer
 * comes through the callback.
 */
#pragma once
// The player is to choose between two progress records.

#include "framework/events/Event_T3.h"
#include "framework/events/EventArgumentTypes.h"

#include <string>
#include <functional>
#include <map>

namespace framework {

class CloudStorageSelectProgressEvent : public Event_T3<std::map<std::string, std::string>, std::map<std::string, std::string>, std::function<void(services::SelectedProgressLocation)>> {
    using Base = Event_T3<std::map<std::string, std::string>, std::map<std::string, std::string>, std::function<void(services::SelectedProgressLocation)>>;
    VIALMIX_TYPE(CloudStorageSelectProgressEvent, Base)
public:
    explicit CloudStorageSelectProgressEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework
