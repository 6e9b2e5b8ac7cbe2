#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "round/categories/Category.h"
#include "ui/screens/BaseScreen.h"

#include <optional>
#include <set>

namespace plinkary {

class PVGameDatabase;

struct RevelationUIData {
    /// When set, a tester's tap on a row chooses its text and closes the dialog.
    Callback<const std::string&> onAnswerSelect;
    CategoryPtr category;
};

/// Lists every answer of a category, the common ones first. In debug mode an answer opens to its synonyms.
class RevelationDialog final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

private:
    /// An answer, or one of its synonyms.
    struct Entry {
        std::size_t answer = 0;
        std::optional<std::string> synonym;
    };

    void Awake() override;
    void Reload();
    void FillRow(Node& cell, int index);
    void ScrollCellSelected(const Entry& entry);
    void ToggleSynonyms(std::size_t answer);
    void PlayRows(std::string_view trigger);

    Inject<PVGameDatabase> _database{this};

    Child<Label> _categoryTitle{this, "categoryName"};
    Child<RecyclingList> _list{this, "allAnswers"};
    Child<Button> _back{this, "back"};
    Child<Animator> _animator{this, "animator"};

    Callback<const std::string&> _onAnswerSelected;
    std::vector<Answer> _sortedAnswerList;
    std::set<std::size_t> _expanded;
    std::vector<Entry> _entries;
    /// The rows stay out of sight until the entrance calls for them.
    bool _animating = true;
};

} // namespace plinkary
