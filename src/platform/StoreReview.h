#pragma once
// Stand-in for the store's in-app review service. A request for a review flow
// gives, as its answer setting says: no request at all ("none"), or a request
// that finishes `answerFrames` frames later with an error ("error") or with a
// flow the game may launch ("success", as shipped). Launching a flow shows
// nothing here and is not awaited by the game.
//
// Every call is kept in memory (tests read it back) and, once SetFile names a
// file, appended to it as one JSON line:
//   {"time":..,"call":"request"|"launch", "answer":..}
// Main thread only: requests count the engine's frames.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class StoreReviewAnswer { Success, None, Error };
// "success", "none" or "error".
const char* StoreReviewAnswerName(StoreReviewAnswer answer);
// The answer for that name; Success for any other text.
StoreReviewAnswer StoreReviewAnswerFromName(const std::string& name);

class ReviewRequest {
public:
    ReviewRequest(bool fails, std::int64_t doneAtFrame) : fails_(fails), doneAtFrame_(doneAtFrame) {}
    bool IsDone() const;
    // Meaningful once done: the service could not give a flow.
    bool HasError() const { return fails_; }
    std::string Error() const { return fails_ ? "review flow unavailable" : ""; }

private:
    bool fails_;
    std::int64_t doneAtFrame_;
};

class StoreReview {
public:
    static constexpr const char* kFileName = "store_review.jsonl";
    static constexpr int kDefaultAnswerFrames = 3;

    static StoreReview& Instance();

    void SetAnswer(StoreReviewAnswer answer, int answerFrames = kDefaultAnswerFrames);
    StoreReviewAnswer Answer() const { return answer_; }

    // None when the answer setting is "none".
    std::shared_ptr<ReviewRequest> RequestReviewFlow();
    void LaunchReviewFlow(const ReviewRequest& request);

    // Starts appending JSON lines to `path`; an empty path stops.
    bool SetFile(const std::filesystem::path& path);
    std::vector<nlohmann::ordered_json> Records() const { return records_; }
    // Forgets the records and puts the shipped answer back; the file stays.
    void Clear();

private:
    StoreReview();
    ~StoreReview();
    void Record(nlohmann::ordered_json entry);

    StoreReviewAnswer answer_ = StoreReviewAnswer::Success;
    int answerFrames_ = kDefaultAnswerFrames;
    std::vector<nlohmann::ordered_json> records_;
    struct File;
    std::unique_ptr<File> file_;
};

}  // namespace platform
