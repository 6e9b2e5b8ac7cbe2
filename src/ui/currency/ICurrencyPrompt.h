#pragma once

#include "foundation/Callback.h"

#include <cstdint>

namespace plinkary {

struct NECConfigInfo;

/// A request for the not-enough-currency prompt. The outcome comes through these callbacks only.
struct NECDialogData {
    std::string Placement;
    /// The amount that is missing.
    std::int64_t RequiredCurrency = 0;
    /// The player now holds the currency: go on with the spending.
    Callback<> OnPassed;
    /// There is no such prompt, or the player took a path that does not go on with the spending.
    Callback<> OnSkipped;
    /// The prompt is switched off.
    Callback<> OnDisabled;

    // The requester leaves these two empty.
    Callback<> OnClose;
    std::shared_ptr<NECConfigInfo> dialogConfig;
};

/// Offers ways to get a currency that the player has too little of.
class ICurrencyPrompt {
public:
    virtual ~ICurrencyPrompt() = default;
    virtual void Show(NECDialogData param) = 0;
};

} // namespace plinkary
