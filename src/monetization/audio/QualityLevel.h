#pragma once
// The engine's quality levels as the performance tier names them.

namespace monetization {

enum class QualityLevel : int { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4, Ultra = 5 };

}  // namespace monetization
