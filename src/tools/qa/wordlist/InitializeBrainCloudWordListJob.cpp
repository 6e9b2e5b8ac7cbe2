/*
 * Creates the backend and upload systems, signs the tester in and starts the log uploads. The
 * coroutine stops at a shared flag, _isWaiting, first for the name dialog and then for the
 * backend; callbacks lower it. The name travels through the preferences: the dialog stores it
 * there, and the coroutine reads it back once the dialog has closed.
 */
#include "tools/qa/wordlist/InitializeBrainCloudWordListJob.h"

#include "backend/requests/AccountRequests.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "engine/storage/Preferences.h"
#include "tools/qa/playlog/UploadFileSystem.h"
#include "tools/qa/wordlist/WordListKeys.h"
#include "ui/dialogs/StandardInput.h"
#include "ui/dialogs/StandardInputDialog.h"
#include "ui/manager/UIManager.h"
#include "ui/scenes/MarkRef.h"
#include "ui/startup/BaseInitSubSystemJob.h"

namespace plinkary {

Routine InitializeBrainCloudWordListJob::ExecuteCoroutine() {
    // The systems node must exist before this job runs, as the result is dereferenced straight
    // away.
    Node& systems = *MarkRef::Find(BaseInitSubSystemJob::SYSTEMS_NAME);
    UploadFileSystem& upload = Container::Global().Bind<UploadFileSystem>(&systems.AddComponent<UploadFileSystem>());
    Container::Global().Bind<BrainCloudSystem>(&systems.AddComponent<BrainCloudSystem>()).HandleErrorCaseAfterBoot();
    // The uploader itself needs the BrainCloudSystem, so it is injected after both have been
    // bound.
    Container::Global().Inject(upload);
    Container::Global().Inject(*_brainCloudSystem);

    std::string userName = Preferences::Get().GetString(WordListKeys::username);
    if (userName.empty()) {
        // Raised before the dialog opens, and raised again below for the sign-in, because the
        // dialog's end has lowered it.
        _isWaiting = true;
        AskName();
        co_await WaitWhile([this] { return _isWaiting; });
        userName = Preferences::Get().GetString(WordListKeys::username);

        _isWaiting = true;
        // Login stands before UpdateName, since the name belongs to the account that the login
        // opens.
        _brainCloudSystem
            ->Request(std::make_shared<Login>(IdentityKind::Anonymous), std::make_shared<UpdateName>(userName))
            ->SetOnSuccess({this, [this] { _isWaiting = false; }});
    } else {
        // A stored name means that this install has asked before, so the session is resumed and
        // the name is not sent again.
        _isWaiting = true;
        _brainCloudSystem->Request(std::make_shared<Reconnect>())->SetOnSuccess({this, [this] { _isWaiting = false; }});
    }
    co_await WaitWhile([this] { return _isWaiting; });

    // Has to follow the sign-in, since the uploads go through the same backend. Init starts them
    // without waiting, so this job can end while they are still running.
    upload.Init(userName);
    co_await NextFrame();
}

void InitializeBrainCloudWordListJob::AskName() {
    StandardInputAskName ask;
    ask.header = std::string(askNameHeader);
    // Stores the prefixed name: "ann" becomes "tester_word_list_ann". OnNameDialogHidden looks at
    // this preference to tell an answer from a dismissal, so it must be written before the dialog
    // reports that it is hidden.
    ask.onAccept = {this, [](const std::string& name) {
                        Preferences::Get().SetString(WordListKeys::username,
                                                     std::string(WordListKeys::usernamePrefix) + name);
                        Preferences::Get().Save();
                    }};
    _uiManager->Show<StandardInputDialog>(ask)->AddEventOnHide({this, [this](const Param&) { OnNameDialogHidden(); }});
}

void InitializeBrainCloudWordListJob::OnNameDialogHidden() {
    // The back key closes the dialog without an answer; start-up cannot go on without a name.
    if (Preferences::Get().GetString(WordListKeys::username).empty()) {
        AskName();
    } else {
        _isWaiting = false;
    }
}

} // namespace plinkary
