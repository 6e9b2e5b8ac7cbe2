/*
 * Asks for a name and a passphrase, sends them to the sign-in client and hides with the signed-in
 * user as its result. `OnSetup` supplies the provider that `Submit` sends. State changes go
 * through `ShowState`, which sets `_busy`, the submit button and the error key together; a refusal
 * leaves the sheet open for another try. `SignInSheetPrompt` shows the sheet and turns its result
 * into an optional user.
 */
#include "backend/social/SignInSheet.h"

#include "foundation/text/Strings.h"
#include "platform/backend/SignInClient.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void SignInSheet::Awake() {
    _name->onValueChanged.Connect(this, [this] { ShowState(_busy); });
    _passphrase->onValueChanged.Connect(this, [this] { ShowState(_busy); });
    _name->onSubmit.Connect(this, [this] { _passphrase->SetFocus(true); });
    _passphrase->onSubmit.Connect(this, &SignInSheet::Submit);
    _submit->onClick.Connect(this, &SignInSheet::Submit);
    _cancel->onClick.Connect(this, &SignInSheet::Close);
}

void SignInSheet::OnSetup(const Param& param) {
    _provider = Require<IdentityKind>(param);
    GetNode().Set("apple", _provider == IdentityKind::Apple);
    ShowState(false);
}

bool SignInSheet::CanSubmit() const {
    // The name is sent trimmed, so spaces alone do not count; the passphrase is sent as typed, so
    // there they do.
    return !_busy && !IsBlank(_name->GetText()) && !_passphrase->GetText().empty();
}

void SignInSheet::Submit() {
    // Tested again because the passphrase field submits without going through the button.
    if (CanSubmit()) {
        ShowState(true);
        _client->SignIn(_provider, Trim(_name->GetText()), _passphrase->GetText(),
                        {{this, &SignInSheet::OnSignedIn}, {this, &SignInSheet::OnRefused}});
    }
}

void SignInSheet::OnSignedIn(const std::string& jsonResponse) {
    if (const auto user = SignedInUser::FromReply(jsonResponse)) {
        Hide(*user);
    } else {
        ShowState(false, "SignIn.unavailable");
    }
}

void SignInSheet::OnRefused(int /*status*/, int reasonCode, const std::string& /*jsonError*/) {
    if (reasonCode != BackendReason::WrongPassphrase && reasonCode != BackendReason::TooManyAttempts) {
        ShowState(false, "SignIn.unavailable");
        return;
    }
    _passphrase->SetText("");
    _passphrase->SetFocus(true);
    // Comes last: a change of the text runs `ShowState` without an error key, which would replace
    // this message.
    ShowState(false,
              reasonCode == BackendReason::WrongPassphrase ? "SignIn.wrong_passphrase" : "SignIn.too_many_tries");
}

void SignInSheet::ShowState(bool busy, std::string_view errorKey) {
    _busy = busy;
    _submit->SetInteractable(CanSubmit());
    GetNode().Set("errorKey", std::string(errorKey));
}

void SignInSheetPrompt::Ask(IdentityKind provider, Callback<const std::optional<SignedInUser>&> onAnswer) {
    const auto answer = [onAnswer](const Param& result) {
        const auto* user = result.As<SignedInUser>();
        // A result that holds no `SignedInUser` reaches the caller as `nullopt`.
        onAnswer(user ? std::optional(*user) : std::nullopt);
    };
    _uiManager->Show<SignInSheet>(provider)->AddEventOnHide({this, answer});
}

} // namespace plinkary
