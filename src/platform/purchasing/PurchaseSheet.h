#pragma once

#include "engine/widgets/Label.h"
#include "platform/device/SystemSheet.h"

namespace plinkary {

/// The stand-in store's payment sheet. Closing it, or the back key, cancels.
class PurchaseSheet final : public SystemSheet {
public:
    enum class Answer { Pay, Decline, Cancel };

    void Show(const std::string& title, const std::string& price);

    /// Once.
    Signal<Answer> onAnswer;

private:
    void Awake() override;
    void OnDestroy() override;
    void Give(Answer answer);

    Child<Button> _pay{this, "payPurchase"};
    Child<Button> _decline{this, "declinePurchase"};
    Child<Label> _title{this, "purchaseTitle"};
    Child<Label> _price{this, "purchasePrice"};
    bool _answered = false;
};

} // namespace plinkary
