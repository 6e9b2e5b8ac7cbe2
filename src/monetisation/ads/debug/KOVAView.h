#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Toggle.h"
#include "monetisation/ads/debug/AdToggleView.h"

namespace plinkary {

struct AdLog;

/// An overlay for testers of the ads: their log, their readiness, and buttons that show them. It outlasts reboots.
class KOVAView final : public Component {
public:
    static constexpr char ToggleAdsDebugCommandKey[] = "ToggleAdsDebugCommand";

    /// Null until `Load`.
    static KOVAView* Instance() { return FindObjectOfType<KOVAView>(); }
    /// Puts the overlay up and starts to capture the ads' log, unless that has been done.
    static KOVAView& Load();

    void Show(bool show) const { SetActive(show); }
    void Hide() const { Show(false); }
    /// Shows or hides the button that opens the panel, for later runs too.
    void ToggleShowAdsButton();

private:
    void Awake() override;
    void Start() override;

    void OnTap(const char* button, Callback<> action) const;
    void AddLine(const AdLog& log);
    void SetLog(std::string text);
    Routine CheckReadiness();

    Child<Node> _showAdsButton{this, "showAds"};
    Child<Node> _mainView{this, "mainView"};
    Child<AdToggleView> _adToggleView{this, "adToggleView"};
    Child<Toggle> _interstitialAdReady{this, "interstitialAdReady"};
    Child<Toggle> _rewardedAdReady{this, "rewardedAdReady"};
    Child<ScrollArea> _scrollRect{this, "logScroll"};
    Child<Label> _textLog{this, "textLog"};
    std::string _buffer;
};

} // namespace plinkary
