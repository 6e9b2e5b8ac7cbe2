#pragma once

#include "foundation/Owner.h"

#include <functional>
#include <string>
#include <vector>

namespace plinkary {

/// Tells the driver which screens and dialogs are shown. The UI manager supplies the answer.
class UiNames {
public:
    using Source = std::function<std::vector<std::string>()>;

    static UiNames& Get();

    /// The source is asked for as long as `owner` exists. It lists the names with the topmost last.
    void AddSource(Lifetime owner, Source source);
    std::vector<std::string> Shown() const;

private:
    std::vector<std::pair<Lifetime, Source>> _sources;
};

} // namespace plinkary
