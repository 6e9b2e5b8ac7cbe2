/*
 * Checks the typed user name and password against two settings and, on a match, opens the search
 * screen. The button and the password field's submit both run Login, which asks Accepts; that
 * rebuilds the stored hash string from the typed password and compares the two.
 */
#include "tools/editor/LoginUI.h"

#include "TranslationKeys/Editor.h"
#include "foundation/Settings.h"
#include "foundation/crypto/Digest.h"
#include "foundation/text/Strings.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/SearchToolUI.h"
#include "ui/manager/UIManager.h"

#include <charconv>

namespace plinkary {

bool EditorCredentials::Accepts(std::string_view user, std::string_view password) {
    const auto expectedUser = Settings::Find("editorUser");
    const auto hash = Settings::Find("editorPasswordHash");
    if (!expectedUser || !hash || expectedUser->empty()) {
        return false;
    }
    const std::vector<std::string> parts = Split(*hash, '$');
    int iterations = 0;
    // The last part must be 64 characters long, the hex form of the 32 bytes that HashPassword
    // derives.
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256" || parts[3].size() != 64 ||
        std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations).ec != std::errc() ||
        iterations < 1) {
        return false;
    }
    // Both comparisons run before they are combined, so a wrong user name does not skip the
    // hashing.
    const bool userMatches = ConstantTimeEquals(user, *expectedUser);
    // The whole string is compared, so a count of "1000x", which parses as 1000, still fails: the
    // rebuilt text lacks the "x".
    const bool passwordMatches = ConstantTimeEquals(HashPassword(Trim(password), parts[2], iterations), *hash);
    return userMatches && passwordMatches;
}

std::string EditorCredentials::HashPassword(std::string_view password, std::string_view salt, int iterations) {
    return fmt::format("pbkdf2-sha256${}${}${}", iterations, salt, ToHex(Pbkdf2Sha256(password, salt, iterations, 32)));
}

void LoginUI::Awake() {
    _btnLogin->onClick.Connect(this, &LoginUI::Login);
    _ifPassword->onSubmit.Connect(this, &LoginUI::Login);
}

void LoginUI::Login() {
    if (!EditorCredentials::Accepts(_ifUsername->GetText(), _ifPassword->GetText())) {
        _editor->ShowPopup(_editor->Text(TranslationKeys::Editor::alert),
                           _editor->Text(TranslationKeys::Editor::password_mismatch),
                           {this, [this] { _editor->HidePopup(); }}, Callback<>([] {}));
        return;
    }
    _ifPassword->SetText("");
    // Comes before Init because the search screen connects to onDatabaseLoaded in its OnSetup.
    _uiManager->Show<SearchToolUI>();
    Close();
    _editor->Init(false);
}

} // namespace plinkary
