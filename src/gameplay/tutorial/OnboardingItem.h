#pragma once
// One onboarding as the remote configuration describes it, saved and fetched
// as a JSON object with exactly these member names; members absent from a
// text keep their defaults.

#include <string>

#include <nlohmann/json.hpp>

namespace gameplay {

struct OnboardingItem {
    bool show_tutorial = false;  // switched on
    int level = 0;               // offered once the checker's level has reached it
    std::string text;            // localisation key of the explanation; empty: none
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnboardingItem, show_tutorial, level, text)

}  // namespace gameplay
