#pragma once

#include "tools/console/DebugCommand.h"

namespace plinkary {

/// Chooses where the category verifier downloads its categories from, and starts again to download them.
class ChangeS3LocationCommand final : public DebugCommand {
public:
    ChangeS3LocationCommand();
    void Execute() override;

    bool production = true;
    std::string version = "1.0.0";
};

} // namespace plinkary
