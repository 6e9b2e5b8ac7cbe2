/*
 * Drives a fixed set of rows over a chain of categories that may be longer. `Setup` must come
 * first: it keeps a pointer to the caller's model, which has to outlive its use here, and fills
 * the rows. `AnimEnter` reveals them, and finished categories then pass through a queue that one
 * endless coroutine plays in order. Each finish folds a row, grows the next and reuses the folded
 * one further up the chain. `_playing` is the row that receives the time, and is null while a
 * finish is changing rows.
 */
#include "progression/timetrial/TimeTrialAnswerView.h"

#include "engine/scene/Templates.h"
#include "progression/timetrial/TimeTrialCategoryView.h"

#include <algorithm>

namespace plinkary {

void TimeTrialAnswerView::Awake() {
    minY = GetNode().GetOr<float>("minRowHeight", minY);
    maxY = GetNode().GetOr<float>("maxRowHeight", maxY);
    // At least one shade, because `_gradients - 1` is the upper bound of clamps whose lower bound
    // is 0.
    _gradients = std::max(1, GetNode().GetOr<int>("shades", _gradients));
}

void TimeTrialAnswerView::Setup(TimeTrialModel& model) {
    _model = &model;
    // Rows are created only until the set is full, so a second `Setup` reuses them.
    while (std::ssize(_categoryViews) < numberDisplay) {
        _categoryViews.emplace_back(&Instantiate<TimeTrialCategoryView>(*rootView));
    }
    for (int row = 0; row < numberDisplay; ++row) {
        TimeTrialCategoryView& view = *_categoryViews[static_cast<std::size_t>(row)];
        view.SetHeight(minY);
        // A chain shorter than the ladder leaves its rows hidden.
        if (row < std::ssize(model.categories)) {
            SetupCategory(view, model.categories[static_cast<std::size_t>(row)]);
            view.SetAnimScale(0);
            view.SetAlphaText(0);
            view.SetActive(true);
        } else {
            // Index -1 marks a parked row, which `FindView`, `LastView` and `UpdateOverlay` pass
            // over.
            view._index = -1;
            view.SetActive(false);
        }
    }
    _playing = FindView(model.currentIdx);
    if (_playing) {
        PlayCategory(*_playing);
    }
    // With a full ladder the furthest row stays hidden in reserve: of rows 0 to 9, row 9 appears
    // only when a category finishes.
    if (TimeTrialCategoryView* const last = LastView(); last && std::ssize(model.categories) >= numberDisplay) {
        last->SetActive(false);
    }
    UpdateOverlay(true);
}

TimeTrialCategoryView* TimeTrialAnswerView::FindView(int idx) const {
    for (const auto& view : _categoryViews) {
        // The test for `idx >= 0` keeps a search for -1 from matching a parked row.
        if (view && view->Idx() == idx && idx >= 0) {
            return view.Get();
        }
    }
    return nullptr;
}

TimeTrialCategoryView* TimeTrialAnswerView::LastView() const {
    TimeTrialCategoryView* last = nullptr;
    for (const auto& view : _categoryViews) {
        if (view && view->Idx() >= 0 && (!last || view->Idx() > last->Idx())) {
            last = view.Get();
        }
    }
    return last;
}

void TimeTrialAnswerView::SetupCategory(TimeTrialCategoryView& view, const TimeTrialCategoryModel& entry) {
    view.Setup(entry);
    view.SetHeight(minY);
    // Later categories come first, so that the playing row is the lowest.
    view.GetNode().SetSiblingIndex(0);
    view.SetTimeStrip(false);
}

void TimeTrialAnswerView::PlayCategory(TimeTrialCategoryView& view) {
    view.SetHeight(maxY);
    view.SetTimeStrip(true);
    view.SetTimeLeft(1);
}

void TimeTrialAnswerView::UpdateOverlay(bool force) {
    if (!_model) {
        return;
    }
    const int playing = _playing ? _playing->Idx() : _model->currentIdx;
    for (const auto& view : _categoryViews) {
        if (view && view->Idx() >= 0) {
            // With 5 shades and category 2 playing, category 4 gets shade 2, while category 6 and
            // those beyond it share shade 4.
            view->SetShade(std::clamp(view->Idx() - playing, 0, _gradients - 1), force);
        }
    }
}

// Undoes the zero scale and zero text opacity that `Setup` left: the rows grow first, then the
// text fades in. The queue runner starts after both, unless `FinishCategory` has already started
// it.
Routine TimeTrialAnswerView::AnimEnter() {
    for (const auto& view : _categoryViews) {
        Tween::Value(this, 0.0f, 1.0f, timeAnim, [view](float grow) {
            if (view) {
                view->SetAnimScale(grow);
            }
        });
    }
    co_await WaitForSeconds(timeAnim);
    for (const auto& view : _categoryViews) {
        view->FadeText(1, timeAnim);
    }
    co_await WaitForSeconds(timeAnim);
    if (!std::exchange(_isQueueRunning, true)) {
        StartCoroutine(FinishQueueRunner());
    }
}

// Reverses the entrance: the text goes first, and the rows fold only after a wait of twice
// `timeAnim`.
Routine TimeTrialAnswerView::AnimExit() {
    for (const auto& view : _categoryViews) {
        view->FadeText(0, timeAnim);
        view->SetTimeStrip(false);
    }
    co_await WaitForSeconds(2 * timeAnim);
    for (const auto& view : _categoryViews) {
        Tween::Value(this, 1.0f, 0.0f, timeAnim, [view](float grow) {
            if (view) {
                view->SetAnimScale(grow);
            }
        });
    }
    co_await WaitForSeconds(timeAnim);
}

void TimeTrialAnswerView::UpdateTime(float percent) {
    // Between two playing rows there is nothing to update, so the time is dropped.
    if (_playing) {
        _playing->SetTimeLeft(percent);
    }
}

void TimeTrialAnswerView::Incorrect(int idx) {
    if (TimeTrialCategoryView* const view = FindView(idx)) {
        view->StartCoroutine(view->Incorrect());
    }
}

void TimeTrialAnswerView::OnDuplicatedAnswer(const AnswerViewModel&) {
    if (TimeTrialCategoryView* const view = _model ? FindView(_model->currentIdx) : nullptr) {
        view->StartCoroutine(view->DuplicateAnswer());
    }
}

void TimeTrialAnswerView::FinishCategory(int categoryIdx) {
    queueFinishCategory.push_back(categoryIdx);
    if (!std::exchange(_isQueueRunning, true)) {
        StartCoroutine(FinishQueueRunner());
    }
}

Routine TimeTrialAnswerView::FinishQueueRunner() {
    while (true) {
        co_await WaitUntil([this] { return !queueFinishCategory.empty(); });
        // The index leaves the queue only after its animation, so `RunningFinishCategory` stays
        // true while the last finish is still playing.
        co_await PlayFinish(queueFinishCategory.front());
        queueFinishCategory.pop_front();
    }
}

Routine TimeTrialAnswerView::PlayFinish(int index) {
    // Cleared first, so that `UpdateTime` no longer moves the strip of the row that is leaving.
    _playing = nullptr;
    TimeTrialCategoryView* const current = FindView(index);
    // Both rows are looked up before `current` is recycled, which would change its index and so
    // the result of `LastView`.
    TimeTrialCategoryView* const last = LastView();
    TimeTrialCategoryView* const next = FindView(index + 1);
    if (!current) {
        co_return;
    }
    // The row copied its outcome in `Setup`, before the category was played, so it is refreshed
    // here for the row's own `PlayFinish` to pick the mark.
    current->_finish = _model->categories.at(static_cast<std::size_t>(index)).finish;
    co_await current->PlayFinish();

    const Handle<TimeTrialCategoryView> collapsing(current);
    const Tween collapse = Tween::Value(this, maxY, 0.0f, timePlayingExit, [collapsing](float height) {
        if (collapsing) {
            collapsing->SetHeight(height);
        }
    });
    // The reserve row appears without text while the finished row folds. Its shade is measured
    // from `index + 1`, the category about to play: when 0 finishes, row 9 stands 8 away, which
    // clamps to 4.
    if (last && last != current) {
        last->SetActive(true);
        last->SetAlphaText(0);
        last->SetShade(std::clamp(last->Idx() - (index + 1), 0, _gradients - 1), true);
    }
    if (next) {
        const Handle<TimeTrialCategoryView> growing(next);
        // The delay lets both movements end together: with 0.4 s and 0.15 s, growth starts at 0.25
        // s and ends as the fold does.
        co_await Sequence(this)
            .AppendInterval(timePlayingExit - timeNextEnter)
            .Append(Tween::Value(this, minY, maxY, timeNextEnter, [growing](float height) {
                if (growing) {
                    growing->SetHeight(height);
                }
            }));
        _playing = next;
        PlayCategory(*next);
    }
    if (last && last != current) {
        last->FadeText(1, timeAnim);
    }
    UpdateOverlay(true);
    // After the last category there is no growth to wait for, so this wait covers the whole fold.
    // Recycling must follow it, as the tween still sets this row's height.
    co_await collapse;

    // The folded row comes back at the top for the category that is now furthest ahead.
    const std::size_t recycled = static_cast<std::size_t>(index + numberDisplay);
    if (recycled < _model->categories.size()) {
        SetupCategory(*current, _model->categories[recycled]);
        current->SetAnimScale(1);
        current->SetAlphaText(1);
        // Prepared in full but hidden, it becomes the new reserve row that the next finish
        // reveals.
        current->SetActive(false);
    } else {
        current->_index = -1;
        current->SetActive(false);
    }
}

} // namespace plinkary
