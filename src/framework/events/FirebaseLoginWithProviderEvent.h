/*
 * Sends a bool and two strings in one raise; the strings share a type, so raiser and listeners
 * must agree on their order.
 */
#pragma once
// A sign-in with a provider finished.

#include "framework/events/Event_T3.h"
#include "framework/events/EventArgumentTypes.h"

#include <string>

namespace framework {

class FirebaseLoginWithProviderEvent : public Event_T3<bool, std::string, std::string> {
    using Base = Event_T3<bool, std::string, std::string>;
    VIALMIX_TYPE(FirebaseLoginWithProviderEvent, Base)
public:
    explicit FirebaseLoginWithProviderEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework
