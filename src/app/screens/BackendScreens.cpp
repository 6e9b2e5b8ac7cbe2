#include "app/screens/ScreenList.h"

#include "backend/social/SignInSheet.h"

namespace plinkary {

void AddBackendScreens(UIData& ui) {
    ui.Add<SignInSheet>("SignInSheet", UIStyle::Dialog());
}

} // namespace plinkary
