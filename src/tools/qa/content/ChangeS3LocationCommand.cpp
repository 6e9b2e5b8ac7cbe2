/*
 * Stores the chosen host switch and version under the keys that CategoryLocation::Url reads, then
 * restarts the app softly.
 */
#include "tools/qa/content/ChangeS3LocationCommand.h"

#include "core/startup/Bootstrap.h"
#include "engine/storage/Preferences.h"
#include "tools/console/DebugConsole.h"
#include "tools/qa/content/QaCategoryContent.h"

namespace plinkary {

ChangeS3LocationCommand::ChangeS3LocationCommand() : DebugCommand("_Category/Change Category Location") {
    Variable("production", production);
    Variable("version", version);
}

void ChangeS3LocationCommand::Execute() {
    Preferences& preferences = Preferences::Get();
    preferences.SetInt(CategoryLocation::productionKey, production ? 1 : 0);
    preferences.SetString(CategoryLocation::versionKey, version);
    // Saved before the restart, so that the new start finds the new location.
    preferences.Save();
    DebugConsole::Get().Hide();
    Bootstrap::SoftRestart();
}

} // namespace plinkary
