#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "platform/signin/ISignInPrompt.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class SignInClient;

/// Asks for the name and passphrase of a stand-in social or Apple account, until they fit or the player gives up.
/// Its parameter is the `IdentityKind`; it hides with a `SignedInUser`, or with nothing.
class SignInSheet final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnTransitionEnter(const Param&) override { _name->SetFocus(true); }

private:
    void Awake() override;
    bool CanSubmit() const;
    void Submit();
    void OnSignedIn(const std::string& jsonResponse);
    void OnRefused(int status, int reasonCode, const std::string& jsonError);
    void ShowState(bool busy, std::string_view errorKey = {});

    Inject<SignInClient> _client{this};
    Child<TextField> _name{this, "signInName"};
    Child<TextField> _passphrase{this, "signInPassphrase"};
    Child<Button> _submit{this, "signIn"};
    Child<Button> _cancel{this, "close"};
    IdentityKind _provider = IdentityKind::Facebook;
    bool _busy = false;
};

/// Lets the stand-ins open the sheet.
class SignInSheetPrompt final : public Object, public ISignInPrompt {
public:
    void Ask(IdentityKind provider, Callback<const std::optional<SignedInUser>&> onAnswer) override;

private:
    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary
