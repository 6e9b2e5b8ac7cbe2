#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace plinkary {

struct Answer;

/// What the two kinds of row in the list of all answers share.
class RevelationRow : public Component {
public:
    /// "init", "appear", "shown" or "disappear".
    void Play(std::string_view trigger) { _animator->SetTrigger(trigger); }

    Callback<> onSelect;

protected:
    void Awake() override;
    void Fill(std::string_view text, bool odd);

private:
    Child<Button> _cell{this, "."};
    Child<Label> _text{this, "text"};
    Child<Animator> _animator{this, "animator"};
};

/// An answer with its points, in the colour of its rarity.
class RevelationContentView final : public RevelationRow {
public:
    void Show(const Answer& answer, Color rarityColor, bool odd);

    Callback<> OnCellExpand;

private:
    void Awake() override;

    Child<Label> _score{this, "score"};
    Child<Button> _expand{this, "expand"};
};

/// Another spelling that counts as the answer above it.
class RevelationSynonymView final : public RevelationRow {
public:
    void Show(std::string_view synonym, bool odd) { Fill(synonym, odd); }
};

} // namespace plinkary
