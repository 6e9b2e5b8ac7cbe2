/*
 * Registers the two screens of the content checking tools.
 */
#include "app/screens/ScreenList.h"
#include "tools/qa/categorylist/CategoryListUI.h"
#include "tools/qa/wordlist/WordListVerifyEndRound.h"
#include "ui/manager/UIData.h"

namespace plinkary {

void AddToolScreens(UIData& ui) {
    // The name comes from the parameter type, so code that uses the same constant stays in step.
    ui.Add<CategoryListUI>(std::string(CategoryListParameter::screenName), UIStyle::On(Layers::Screens));
    ui.Add<WordListVerifyEndRound>("Game.WordListVerifyEndRound", UIStyle::On(Layers::Dialogs));
}

} // namespace plinkary
