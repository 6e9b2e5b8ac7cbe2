/*
 * Runs the currency prompt from request to action. NECSystem::Show finds the configuration of the
 * placement and either answers through a callback or stores the configuration in the request and
 * opens the dialog. The dialog then builds one item per configured button and drops those whose
 * Setup fails. Each item keeps its own copy of the request, and a click passes that copy on to a
 * newly made job.
 */
#include "progression/nec/NECDialog.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "engine/scene/Templates.h"
#include "monetisation/actions/ActionJobs.h"
#include "progression/nec/NECActions.h"
#include "progression/nec/NECVisualize.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

constexpr char quantityKey[] = "quantity";

} // namespace

// Buttons

void NECButtonItem::Awake() {
    _button->onClick.Connect(this, &NECButtonItem::OnClicked);
}

bool NECButtonItem::Setup(const NECDialogData& necData, const NECButtonInfo& buttonInfo) {
    _necData = necData;
    _buttonInfo = buttonInfo;
    // A missing quantity is allowed; only one that is present and unreadable, such as "ten" or
    // 2.5, rejects the button.
    if (buttonInfo.HasData(quantityKey) && !buttonInfo.IntegerData(quantityKey)) {
        Log::Error("The currency prompt's button {} has a quantity that is not a whole number: {}",
                   buttonInfo.localizeButtonText, buttonInfo.TextData(quantityKey));
        return false;
    }
    // The job made here is dropped at once: it only proves that the name is known, so that a wrong
    // name costs the button now and not at the click.
    if (!buttonInfo.actionType.empty() && !(_actionJobs && _actionJobs->Create(buttonInfo.actionType))) {
        Log::Error("There is no action Game.Actions.{}", buttonInfo.actionType);
        return false;
    }
    const std::unique_ptr<NECVisualize> visualize = NECVisualize::Create(buttonInfo.visualizeType);
    if (!visualize) {
        Log::Error("There is no visualiser Game.NEC.Visualize.{}", buttonInfo.visualizeType);
        return false;
    }
    GetNode().SetName(buttonInfo.actionType.empty() ? buttonInfo.visualizeType : buttonInfo.actionType);
    _button->SetText(visualize->getTitle(necData, buttonInfo));
    GetNode().Set("watchesAd", buttonInfo.visualizeType == "WatchAds");
    return true;
}

void NECButtonItem::OnClicked() {
    if (!_buttonInfo.actionType.empty()) {
        RunAction();
    } else {
        _necData.OnSkipped();
    }
}

void NECButtonItem::RunAction() {
    const JobPtr job = _actionJobs ? _actionJobs->Create(_buttonInfo.actionType) : nullptr;
    if (!job) {
        return;
    }
    // The data must be in place before Run. Jobs that are no NECActionJob, such as OpenStoreJob,
    // run without it.
    if (auto* const withData = dynamic_cast<NECActionJob*>(job.get())) {
        withData->Setup(NECActionData{_necData, _buttonInfo});
    }
    // The job's injected members are filled from this button's container when the job signals its
    // start.
    job->OnWillStart.Connect(this, [this](Job& starting) { GetContainer().Inject(starting); });
    job->Run();
}

// The dialog

void NECDialog::Awake() {
    _close->onClick.Connect(this, &NECDialog::OnCloseClick);
}

void NECDialog::OnSetup(const Param& param) {
    AnimatedScreen::OnSetup(param);
    const auto* const request = param.As<NECDialogData>();
    if (!request || !request->dialogConfig) {
        Log::Error("The currency prompt needs a request with its prompt");
        OnBack();
        return;
    }
    _model = *request;
    // This must come before the loop below, because each item copies _model: a callback set later
    // would not be in the copies that the jobs receive. It replaces any OnClose that the request
    // brought.
    _model.OnClose = {this, &NECDialog::OnCloseClick};
    const NECConfigInfo& config = *_model.dialogConfig;
    _lblTitle->SetText(_localization->GetString(config.localizeTitle));
    _lblContent->SetText(_localization->GetString(config.localizeBody, _model.RequiredCurrency));
    _buttonContainer->DestroyChildren();
    _buttonItems.clear();
    for (const NECButtonInfo& buttonInfo : config.buttons) {
        NECButtonItem& item = Instantiate<NECButtonItem>(*_buttonContainer);
        if (item.Setup(_model, buttonInfo)) {
            _buttonItems.emplace_back(&item);
        } else {
            item.GetNode().Destroy();
        }
    }
}

void NECDialog::OnCloseClick() {
    OnBack();
}

// The system

void NECSystem::Show(NECDialogData param) {
    // GetItem returns a copy of the entry, which the request then shares with the dialog. An empty
    // placement counts as unknown, and the requester hears OnSkipped.
    const auto config = param.Placement.empty() ? nullptr : _database->Get<NECConfig>()->GetItem(param.Placement);
    if (!config) {
        param.OnSkipped();
        return;
    }
    if (!config->enabled) {
        param.OnDisabled();
        return;
    }
    param.dialogConfig = config;
    _uiManager->Show<NECDialog>(std::move(param));
}

} // namespace plinkary
