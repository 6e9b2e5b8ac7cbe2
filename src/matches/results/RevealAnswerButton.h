#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

class IAds;
class IInventory;
class ICurrencyPrompt;
class MatchManager;

/// Sells the sight of a round's answer list, once: for a star, or else for watching an ad.
class RevealAnswerButton final : public Component {
public:
    static constexpr char REVEAL_ANSWER_PLACEMENT[] = "reveal_answer";
    static constexpr int REVEALED_STAR = 1;

    void Init(std::string matchId, int roundIndex);

    /// The player may see the list.
    Signal<> onReveal;

private:
    void Awake() override;

    void UIRevealAnswer();
    void RevealForStar();
    void RevealForAd();
    void Reveal();
    bool IsRevealed() const;
    bool IsAdReady() const;
    void UpdateRevealAnswerButton();
    Routine WatchAvailability();

    Inject<MatchManager> _matchManager{this};
    Inject<IInventory> _inventory{this};
    Inject<IAds> _ads{this};
    Inject<ICurrencyPrompt> _currencyPrompt{this};
    Child<Button> _button{this, "."};

    std::string _matchId;
    int _roundIndex = 0;
};

} // namespace plinkary
