#pragma once
// The user properties a first run sets, in the order they are set.

#include <string>
#include <vector>

namespace monetization::testing {

inline const std::vector<std::string> kFirstRunProperties = {
    "custom_first_open_a",   "custom_first_open_b",   "split_test_cohort",     "split_test_name",
    "screen_resolution",     "screen_dpi",            "performance_ram_total", "performance_score_ram",
    "performance_score_cpu", "performance_score_gpu", "performance_score_average", "performance_score_total"};

}  // namespace monetization::testing
