#pragma once

#include "monetisation/store/StoreManager.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

/// What every buyer shows after a store purchase.
namespace StorePurchaseDialogs {

/// The reward dialog; the rewards are in the inventory already.
UIBuilderPtr ShowRewards(UIManager& ui, const std::vector<Reward>& rewards);
void ShowFailed(UIManager& ui, StoreManager::StoreFailedReason reason);
void ShowCancelled(UIManager& ui);

} // namespace StorePurchaseDialogs

} // namespace plinkary
