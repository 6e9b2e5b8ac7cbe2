#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace plinkary {

/// Shows the balance of one currency, and reacts when some of it arrives.
class BankRollView final : public Component {
public:
    void Initialize(std::string_view icon, std::string_view text);
    /// As the template gives it.
    std::string CurrencyId() const { return GetNode().Get<std::string>("currencyId"); }

    void Highlight(bool on, Seconds delay = {});
    /// A flash that is running is left alone, unless `forcePlay` starts it over.
    void Flash(Seconds time, bool forcePlay = false);

    Child<Image> currencyIcon{this, "currencyIcon"};
    Child<Label> labelCurrency{this, "currencyAmount"};

private:
    Child<Node> _outline{this, "outline"};
    Child<Node> _background{this, "background"};
    Tween _flash;
};

} // namespace plinkary
