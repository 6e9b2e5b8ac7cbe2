#pragma once

#include "engine/Object.h"
#include "ui/currency/ICurrencyPrompt.h"

#include <map>

namespace plinkary {

class LocalizationSystem;
class PVGameDatabase;
class PurchaseManager;
struct NECButtonInfo;

/// Writes the label of a prompt's button. This one writes nothing.
class NECVisualize : public Object {
public:
    virtual std::string getTitle(const NECDialogData& necData, const NECButtonInfo& buttonInfo);

    /// The closed table of the names that a configuration may give as "visualizeType". Null for another name.
    static std::unique_ptr<NECVisualize> Create(std::string_view visualizeType);

protected:
    Inject<LocalizationSystem> _localization{this};
    Inject<PVGameDatabase> _database{this};
};

/// "Watch an ad for {0}": the quantity that the button grants.
class WatchAds final : public NECVisualize {
public:
    std::string getTitle(const NECDialogData& necData, const NECButtonInfo& buttonInfo) override;
};

/// "{0} for {1}": the quantity that the store item grants, and its price.
class PurchaseStore final : public NECVisualize {
public:
    std::string getTitle(const NECDialogData& necData, const NECButtonInfo& buttonInfo) override;

private:
    Inject<PurchaseManager> _purchaseManager{this};
};

} // namespace plinkary
