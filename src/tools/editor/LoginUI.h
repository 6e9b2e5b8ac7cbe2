#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class EditorManager;
class UIManager;

/// Who may use the category editor: the settings "editorUser" and "editorPasswordHash", the latter as
/// "pbkdf2-sha256$ITERATIONS$SALT$HEX". An unset or malformed hash admits nobody.
namespace EditorCredentials {

/// The user name must match as typed; the password is trimmed of blanks first.
bool Accepts(std::string_view user, std::string_view password);
/// The form of the setting, for whoever sets a new password.
std::string HashPassword(std::string_view password, std::string_view salt, int iterations);

} // namespace EditorCredentials

/// The category editor's door.
class LoginUI final : public BaseScreen {
public:
    void Login();

private:
    void Awake() override;

    Inject<EditorManager> _editor{this};
    Inject<UIManager> _uiManager{this};
    Child<TextField> _ifUsername{this, "username"};
    Child<TextField> _ifPassword{this, "password"};
    Child<Button> _btnLogin{this, "login"};
};

} // namespace plinkary
