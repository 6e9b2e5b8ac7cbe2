/*
 * Fills one row with a topic's texts, progress and buttons, and carries out the player's taps on
 * it. Initialize stores the model and reads the topic's state afresh from the categories system,
 * so it can run again for the same row. A purchase goes from the button to a yes/no question and
 * then to Unlock, which buys, refreshes the row and tells the model's callbacks.
 */
#include "menus/topics/TopicItemView.h"

#include "TranslationKeys/Category.h"
#include "content/localization/LocalizationSystem.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "foundation/json/Json.h"
#include "round/topics/CategoriesSystem.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

constexpr char coins[] = "currency";

} // namespace

void TopicItemView::Awake() {
    _btnPurchase->onClick.Connect(this, &TopicItemView::OnUnlockClick);
    _btnFollow->onClick.Connect(this, &TopicItemView::OnFollowActionClicked);
}

// The model must carry a topic, since the pointer is dereferenced unchecked.
void TopicItemView::Initialize(const TopicItemModel& model) {
    _model = model;
    const Topic& topic = *_model.topic;
    Node& row = GetNode();
    row.Set("title", topic.Name());
    row.Set("detail", topic.Description());
    row.Set("picture", topic.icon);
    row.Set("progress", _categoriesSystem->GetTopicProgress(topic.id));

    const bool unlocked = _categoriesSystem->IsTopicUnlocked(topic.id);
    const bool followed = unlocked && _categoriesSystem->IsTopicFollowed(topic.id);
    row.Set("unlocked", unlocked);
    row.Set("followed", followed);
    // The last followed topic cannot be dropped: rounds need a topic to draw on.
    const bool lastOne = followed && _categoriesSystem->GetTopicsFollowed().size() == 1;
    _btnFollow->SetInteractable(!lastOne);
    _btnFollow->SetText(
        _localization->GetString(followed ? TranslationKeys::Category::unfollow : TranslationKeys::Category::follow));
    _btnPurchase->SetPrice(std::to_string(topic.price));
    _btnPurchase->SetInteractable(CanBuy());
}

// A balance equal to the price is enough: at a price of 100, 100 coins pass and 99 do not. A topic
// already unlocked cannot be bought again.
bool TopicItemView::CanBuy() const {
    return _inventory->GetItemQuantity(coins) >= _model.topic->price &&
           !_categoriesSystem->IsTopicUnlocked(_model.topic->id);
}

void TopicItemView::OnFollowActionClicked() {
    const std::string id = _model.topic->id;
    // Asks for the opposite of the present state. The answer may name a dropped topic besides the
    // followed one, so both go to the callback.
    const auto change = _categoriesSystem->FollowTopic(id, !_categoriesSystem->IsTopicFollowed(id));
    _model.onFollowChanged(change.followed, change.unfollowed);
}

void TopicItemView::OnUnlockClick() {
    if (!CanBuy()) {
        return;
    }
    const std::string message =
        _localization->GetString(TranslationKeys::Category::purchase_topic_confirm, _model.topic->Name());
    _uiManager->Show<StandardConfirmDialog>(StandardConfirm::MakeYesNo("", message, {this, &TopicItemView::Unlock}));
}

// The balance may have changed while the question was open.
void TopicItemView::Unlock() {
    if (!CanBuy()) {
        return;
    }
    const std::string id = _model.topic->id;
    if (!_categoriesSystem->BuyTopic(id, *_inventory, coins, _model.topic->price)) {
        return;
    }
    // The row is redrawn only after the purchase has gone through, so it reads the topic as the
    // categories system now has it.
    Initialize(_model);
    _model.onUnlockChanged(id);
    _gameEvent->Track(GameEvent::Game::Category_Purchased, id);
}

} // namespace plinkary
