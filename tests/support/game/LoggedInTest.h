#pragma once

#include "core/config/PVGameDatabase.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserProfile.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

/// A guest with every service at hand and no menu in the way.
class LoggedInTest : public OnlineGameTest {
protected:
    void SetUp() override { LogInAsGuest(); }

    UIManager& Ui() { return Service<UIManager>(); }
    IInventory& Items() { return Service<IInventory>(); }
    template <class T>
    T& Table() {
        return *Service<PVGameDatabase>().Get<T>();
    }

    Owner owner;
};

} // namespace plinkary
