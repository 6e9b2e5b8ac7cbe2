/*
 * Holds the table of tools that can start in place of the game and looks them up by name. Each
 * entry pairs a name and a description with a function that builds its configuration, so nothing
 * is built until the caller runs that function.
 */
#include "app/tools/ToolList.h"

#include "app/startup/QaBootstrapConfigs.h"
#include "app/tools/EditorToolConfigs.h"

#include <fmt/format.h>

#include <stdexcept>

namespace plinkary {

namespace {

// Gives a configuration class the same signature as the Make...Config functions, so that both fit
// in one table.
template <class Config>
std::unique_ptr<BootstrapConfig> Make() {
    return std::make_unique<Config>();
}

} // namespace

const std::vector<ToolEntry>& Tools() {
    // Built on the first call and kept until the program ends, so the references that FindTool
    // returns stay valid.
    static const std::vector<ToolEntry> tools{
        {"editor", "the category editor", MakeCategoryEditorConfig},
        {"demo", "one round against the answer check, without a clock", MakeWordDemoConfig},
        {"devtests", "the framework's test bench: jobs, timers, events, tweens", MakeDeveloperTestsConfig},
        {"word-list", "play test rounds of any category, rate them, and upload the play logs",
         Make<WordListVerifyBootstrap>},
        {"word-list-release", "the play test with the app's own manifest and categories",
         Make<WordListVerifyReleaseBootstrap>},
        {"category-verifier", "every category with its display name", Make<ProductionCategoryVerifyingBootstrapConfig>},
    };
    return tools;
}

const ToolEntry& FindTool(std::string_view name) {
    std::string known;
    for (const ToolEntry& tool : Tools()) {
        if (tool.name == name) {
            return tool;
        }
        // The names passed over are collected for the error text: "editor", then "editor, demo",
        // and so on.
        known += (known.empty() ? "" : ", ") + std::string(tool.name);
    }
    throw std::runtime_error(fmt::format("Unknown tool \"{}\"; the tools are {}", name, known));
}

} // namespace plinkary
