#pragma once
// The device and screen a feedback report describes: the performance tier's
// device (its test device, when set) or, without that service, this machine
// as Linux tells it.

#include <string>

#include "monetization/engagement/FeedbackPayload.h"

namespace framework {
class IntVariable;
}
namespace services {
class LanguageVariable;
}

namespace monetization {

class PerformanceAdjustmentSystem;

class FeedbackDevice {
public:
    // The details with the levels and the language's name filled in.
    static FeedbackDetails Read(PerformanceAdjustmentSystem* performance, const framework::IntVariable* lastLevel,
                                const framework::IntVariable* playingLevel, const services::LanguageVariable* language);
};

}  // namespace monetization
