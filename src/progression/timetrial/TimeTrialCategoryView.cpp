/*
 * Turns the state of one category into properties of its node and runs the short timed effects on
 * them. `Setup` gives the row a category and clears old marks, which lets the ladder reuse it. The
 * outcome must be current before `PlayFinish` starts, because that routine reads the stored copy.
 */
#include "progression/timetrial/TimeTrialCategoryView.h"

#include "foundation/text/Format.h"

namespace plinkary {

void TimeTrialCategoryView::Setup(const TimeTrialCategoryModel& model) {
    _index = model.index;
    _finish = model.finish;
    // Indices count from 0 and the display from 1, so index 0 reads "1.".
    Setup(model.index + 1, model.category->PublicName());
}

void TimeTrialCategoryView::Setup(int number, const std::string& topic) {
    txtNumber->SetText(Format("{0}.", number));
    txtTopic->SetText(topic);
    // A reused row still carries the mark of its former category, as `PlayFinish` leaves it set.
    HideMarkers();
}

void TimeTrialCategoryView::HideMarkers() {
    for (const char* marker : {"correct", "timeOut", "incorrect", "duplicated"}) {
        GetNode().Set(marker, false);
    }
}

void TimeTrialCategoryView::SetHeight(float height) {
    GetNode().Set("rowHeight", height);
}

float TimeTrialCategoryView::Height() const {
    return GetNode().Get<float>("rowHeight");
}

void TimeTrialCategoryView::SetAnimScale(float scaleY) {
    GetNode().Set("grow", scaleY);
}

void TimeTrialCategoryView::SetAlphaText(float alpha) {
    GetNode().Set("textOpacity", alpha);
}

Tween TimeTrialCategoryView::FadeText(float alpha, Seconds duration) {
    return Tween::Property(this, GetNode(), "textOpacity", alpha, duration);
}

void TimeTrialCategoryView::SetShade(int distance, bool force) {
    // Set before the shade, so that it already holds when the shade changes, and cleared
    // afterwards so that a later change can fade.
    GetNode().Set("shadeAtOnce", force);
    GetNode().Set("shade", distance);
    GetNode().Set("shadeAtOnce", false);
}

void TimeTrialCategoryView::SetTimeStrip(bool enabled) {
    GetNode().Set("playing", enabled);
}

void TimeTrialCategoryView::SetTimeLeft(float share) {
    GetNode().Set("timeLeft", share);
}

Routine TimeTrialCategoryView::Flash(const char* marker) {
    GetNode().Set(marker, true);
    co_await WaitForSeconds(timeFadeText);
    GetNode().Set(marker, false);
}

Routine TimeTrialCategoryView::Incorrect() {
    co_await Flash("incorrect");
}

Routine TimeTrialCategoryView::DuplicateAnswer() {
    co_await Flash("duplicated");
}

Routine TimeTrialCategoryView::PlayFinish() {
    // An outcome of `None` shows no mark but takes the same time.
    if (_finish == FinishCategory::TimeOut) {
        GetNode().Set("timeOut", true);
    } else if (_finish == FinishCategory::Correct) {
        GetNode().Set("correct", true);
    }
    // The mark stands for `timeFadeText` before `Exit` fades the text for as long again, 0.4 s in
    // all by default.
    co_await WaitForSeconds(timeFadeText);
    co_await Exit();
}

Routine TimeTrialCategoryView::Exit() {
    SetTimeStrip(false);
    // The fade runs by itself; the wait below has the same length and holds the caller until it is
    // over.
    FadeText(0, timeFadeText);
    co_await WaitForSeconds(timeFadeText);
}

} // namespace plinkary
