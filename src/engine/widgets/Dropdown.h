#pragma once

#include "engine/widgets/Control.h"

namespace plinkary {

/// One choice among several: a Dropdown or Tabs.
class Dropdown : public Control {
public:
    Signal<int> onValueChanged;

    void SetOptions(const std::vector<std::string>& options);
    std::vector<std::string> GetOptions() const;

    /// The index of the chosen option.
    int GetValue() const;
    /// Keeps the index among the options, and raises `onValueChanged` when it is new.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Empty when there are no options.
    std::string GetSelectedText() const;

protected:
    void Awake() override;
};

using Tabs = Dropdown;

} // namespace plinkary
