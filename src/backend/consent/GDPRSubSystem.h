#pragma once

#include "core/player/AccountRecords.h"
#include "engine/scene/Component.h"
#include "foundation/Signal.h"

namespace plinkary {

class GameData;

/// Holds this install's consent to the use of its data. Analytics waits for it.
class GDPRSubSystem final : public Component {
public:
    std::shared_ptr<GlobalGDPR> Gdpr() const;

    void AgreeGDPR() { SetAgreed(true); }
    void ResetGDPR() { SetAgreed(false); }

    Signal<bool> OnAgreeGDPRChanged;

private:
    void SetAgreed(bool agreed);

    Inject<GameData> _gameData{this};
};

} // namespace plinkary
