/*
 * Brings a heading and its line in and out with delayed tweens, after setting the state that each
 * animation starts from.
 */
#include "ui/widgets/MatchHeaderView.h"

#include "engine/motion/Tween.h"

namespace plinkary {

void MatchHeaderView::Hide() {
    canvasGroup->SetAlpha(0);
    line->SetScale({0, 1});
}

void MatchHeaderView::AnimContruct() {
    Hide();
    Tween::Fade(this, canvasGroup, 1, 0.1s).SetDelay(0.1s);
    Tween::Scale(this, line, 1, 0.2s).SetDelay(0.2s);
}

void MatchHeaderView::AnimDecontruct(int counter) {
    canvasGroup->SetAlpha(1);
    line->SetScale(1);
    // With a counter of 3, the line shrinks from 0.3s and the heading fades from 0.5s.
    Tween::Fade(this, canvasGroup, 0, 0.1s).SetDelay(counter * 0.1s + 0.2s);
    Tween::Scale(this, line, Vector2{0, 1}, 0.1s).SetDelay(counter * 0.1s);
}

} // namespace plinkary
