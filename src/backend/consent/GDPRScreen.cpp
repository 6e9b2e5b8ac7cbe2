/*
 * Wires the consent screen's buttons: one records the agreement and closes the screen, two open
 * the legal pages, and the back key asks about leaving the game.
 */
#include "backend/consent/GDPRScreen.h"

#include "backend/consent/GDPRSubSystem.h"
#include "engine/device/Device.h"
#include "foundation/Settings.h"
#include "ui/dialogs/UIManagerExtension.h"

namespace plinkary {

void GDPRScreen::Awake() {
    _agree->onClick.Connect(this, &GDPRScreen::OnAgree);
    // The screen comes before the configuration database is loaded.
    _terms->onClick.Connect([] { Device::Get().OpenUrl(Settings::Get("termsOfServiceUrl")); });
    _privacy->onClick.Connect([] { Device::Get().OpenUrl(Settings::Get("privacyPolicyUrl")); });
}

void GDPRScreen::OnAgree() {
    // Recorded before closing, because start-up goes on once the screen is gone.
    _gdprSubSystem->AgreeGDPR();
    Close();
}

void GDPRScreen::OnBack() {
    UIManagerExtension::BackKeyConfirmExit(*_uiManager);
}

} // namespace plinkary
