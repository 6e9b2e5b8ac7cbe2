/*
 * Fills the dialog from a placement's warning and turns a press into an answer. The close button
 * and the configured buttons all end in OnAction, which tells them apart by action name. The two
 * built-in names hide the dialog with a result; any other name runs a job and closes it without
 * one.
 */
#include "monetisation/ads/warning/RewardedAdWarningDialog.h"

#include "TranslationKeys/Dialog.h"
#include "content/localization/LocalizationSystem.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Markup.h"
#include "monetisation/actions/ActionJobs.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"

namespace plinkary {

void RewardedAdWarningDialog::Awake() {
    _close->onClick.Connect(this, [this] { OnAction(CLOSE_DIALOG); });
}

void RewardedAdWarningDialog::OnSetup(const Param& param) {
    const auto& warning = Require<RewardAdWarningParam>(param);
    _title->SetKey(warning.ItemInfo.localizeTitle);
    _body->SetText(BodyText(warning));
    // Removes the buttons of an earlier setup, which would otherwise stay beside the new ones.
    _buttons->DestroyChildren();
    for (const auto& info : warning.ItemInfo.buttons) {
        AddButton(info);
    }
}

// The detailed text needs both an amount above zero and an icon: 50 with "coin" gets it, while 0
// with "coin" or 50 with no icon gets the plain body.
std::string RewardedAdWarningDialog::BodyText(const RewardAdWarningParam& param) const {
    if (param.NumberCurrency <= 0 || param.IconCurrency.empty()) {
        return _loc->GetString(param.ItemInfo.localizeBody);
    }
    std::string pattern = _loc->GetString(param.ItemInfo.localizeDetailBody);
    // A warning whose own detail text comes out empty falls back to the shared one.
    if (pattern.empty()) {
        pattern = _loc->GetString(TranslationKeys::Dialog::rewarded_ad_detail_body);
    }
    return Format(pattern, param.NumberCurrency, Markup::Escape(param.IconCurrency));
}

void RewardedAdWarningDialog::AddButton(const RewardedAdWarningItemInfo::ButtonInfo& info) {
    Button& button = Instantiate<Button>(*_buttons, "ButtonItem");
    button.GetNode().SetName(info.actionType);
    button.SetKey(info.localizeButtonText);
    button.GetNode().Set("watchesAd", info.actionType == WATCH_ADS);
    // Captures a copy of the name, since `info` belongs to the setup's data and the click comes
    // later.
    button.onClick.Connect(this, [this, actionType = info.actionType] { OnAction(actionType); });
}

void RewardedAdWarningDialog::OnAction(std::string_view actionType) {
    if (actionType == CLOSE_DIALOG) {
        AutoHide(RewardAdWarningResult{.closeDialog = true});
    } else if (actionType == WATCH_ADS) {
        AutoHide(RewardAdWarningResult{.showRewardedAd = true});
    } else {
        // The job runs while the dialog is still open. RunAction logs an unknown name or a
        // standard exception instead of throwing, so the dialog closes even then.
        RunAction(actionType);
        Close();
    }
}

void RewardedAdWarningDialog::RunAction(std::string_view actionType) const {
    // Having no `_actionJobs` is treated like an unknown name.
    const JobPtr job = _actionJobs ? _actionJobs->Create(actionType) : nullptr;
    if (!job) {
        Log::Error("There is no action Game.Actions.{}", actionType);
        return;
    }
    try {
        // The job must get its dependencies before it runs; a failure here is caught just like one
        // in Run.
        GetContainer().Inject(*job);
        job->Run();
    } catch (const std::exception& error) {
        Log::Error("Game.Actions.{} failed: {}", actionType, error.what());
    }
}

} // namespace plinkary
