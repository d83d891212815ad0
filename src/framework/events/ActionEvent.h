/*
 * Carries a std::function to listeners by const reference; one that wants to run it after the
 * raise must keep its own copy.
 */
#pragma once
// Hands a callback to its followers.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

#include <functional>

namespace framework {

class ActionEvent : public GenericEvent<std::function<void()>> {
    using Base = GenericEvent<std::function<void()>>;
    VIALMIX_TYPE(ActionEvent, Base)
public:
    explicit ActionEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework
