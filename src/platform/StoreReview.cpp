/*
 * Answers review requests from a preset setting and measures their delay in engine frames. A
 * request fixes its outcome and finishing frame when it is made, so a later SetAnswer changes only
 * later requests. Requests and launches both pass through Record, which keeps the entry in memory
 * and writes a timed line while a file is open.
 */
#include "platform/StoreReview.h"

#include "engine/core/Engine.h"
#include "platform/JsonLinesFile.h"

namespace platform {

namespace {
std::int64_t Frame() { return engine::Engine::Current().GetTime().frameCount; }
}  // namespace

struct StoreReview::File {
    JsonLinesFile lines;
};

const char* StoreReviewAnswerName(StoreReviewAnswer answer) {
    switch (answer) {
        case StoreReviewAnswer::None: return "none";
        case StoreReviewAnswer::Error: return "error";
        case StoreReviewAnswer::Success: break;
    }
    return "success";
}

StoreReviewAnswer StoreReviewAnswerFromName(const std::string& name) {
    if (name == "none") return StoreReviewAnswer::None;
    if (name == "error") return StoreReviewAnswer::Error;
    return StoreReviewAnswer::Success;
}

// A request made at frame 100 with a delay of 3 is done from frame 103 on; callers poll this, as
// nothing calls back.
bool ReviewRequest::IsDone() const { return Frame() >= doneAtFrame_; }

StoreReview& StoreReview::Instance() {
    static StoreReview instance;
    return instance;
}

StoreReview::StoreReview() : file_(std::make_unique<File>()) {}
// Defaulted here, where File is complete, because unique_ptr must be able to delete it.
StoreReview::~StoreReview() = default;

void StoreReview::SetAnswer(StoreReviewAnswer answer, int answerFrames) {
    answer_ = answer;
    // Zero and negative delays become 1, so a request is not yet done in the frame that made it.
    answerFrames_ = answerFrames > 0 ? answerFrames : 1;
}

std::shared_ptr<ReviewRequest> StoreReview::RequestReviewFlow() {
    Record({{"call", "request"}, {"answer", StoreReviewAnswerName(answer_)}});
    // The call is already recorded, so a "none" answer still leaves a trace.
    if (answer_ == StoreReviewAnswer::None) return nullptr;
    return std::make_shared<ReviewRequest>(answer_ == StoreReviewAnswer::Error, Frame() + answerFrames_);
}

void StoreReview::LaunchReviewFlow(const ReviewRequest& request) {
    Record({{"call", "launch"}, {"answer", request.HasError() ? "error" : "success"}});
}

bool StoreReview::SetFile(const std::filesystem::path& path) {
    if (path.empty()) {
        file_->lines.Close();
        return true;
    }
    return file_->lines.Open(path);
}

void StoreReview::Clear() {
    records_.clear();
    answer_ = StoreReviewAnswer::Success;
    answerFrames_ = kDefaultAnswerFrames;
}

void StoreReview::Record(nlohmann::ordered_json entry) {
    if (file_->lines.IsOpen()) {
        nlohmann::ordered_json line;
        line["time"] = JsonLinesFile::UtcNow();
        line.update(entry);
        file_->lines.Append(line);
    }
    records_.push_back(std::move(entry));
}

}  // namespace platform
