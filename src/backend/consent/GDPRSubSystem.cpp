/*
 * Keeps the consent flag in the global save: a change updates the record, tells the listeners,
 * then saves.
 */
#include "backend/consent/GDPRSubSystem.h"

#include "core/saves/GameData.h"

namespace plinkary {

std::shared_ptr<GlobalGDPR> GDPRSubSystem::Gdpr() const {
    return _gameData->GetGlobalData<GlobalGDPR>();
}

void GDPRSubSystem::SetAgreed(bool agreed) {
    Gdpr()->agreedGDPR = agreed;
    OnAgreeGDPRChanged.Emit(agreed);
    _gameData->SaveGlobalData();
}

} // namespace plinkary
