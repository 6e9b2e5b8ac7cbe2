#pragma once

namespace plinkary {

class UIManager;

/// For a button that needs the network. Offline, it says so in a dialog and answers false.
bool CheckOnline(UIManager& ui);

} // namespace plinkary
