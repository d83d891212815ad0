#include <gtest/gtest.h>

#include "gameplay/hints/HintToggler.h"

namespace gameplay {
namespace {

// The ring's text: progress x 100 rounded half to even, then "%".
TEST(HintToggler, PercentTextRoundsHalvesToEven) {
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0.f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"}, {0.875f, "88%"}, {0.99f, "99%"}, {1.f, "100%"}};
    for (const auto& c : cases) EXPECT_EQ(HintToggler::PercentText(c.progress), c.text) << c.progress;
}

}  // namespace
}  // namespace gameplay
