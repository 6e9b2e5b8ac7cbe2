/*
 * Turns reports of a full disk into a dialog. A report, or a disk already full at Awake, starts
 * one coroutine that waits for the start-up to end. Reports that come during this wait are covered
 * by the same dialog.
 */
#include "ui/dialogs/FullDiskNotice.h"

#include "core/startup/Bootstrap.h"
#include "engine/storage/FailedWrites.h"
#include "engine/widgets/Translations.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

constexpr Seconds settleTime{2};

} // namespace

void FullDiskNotice::Awake() {
    FailedWrites::Get().onFull.Connect(this, &FullDiskNotice::Owe);
    // Some writers fail before the UI is up.
    if (FailedWrites::Get().IsFull()) {
        Owe();
    }
}

void FullDiskNotice::Owe() {
    // The exchange returns the old value: the first report gets false and starts the wait, a
    // second gets true and does nothing.
    if (!std::exchange(_owed, true)) {
        StartCoroutine(ShowOnceStarted());
    }
}

Routine FullDiskNotice::ShowOnceStarted() {
    co_await WaitUntil([] { return !Bootstrap::IsBooting(); });
    co_await WaitForSeconds(settleTime);
    // Cleared before the notice is taken, so that a later report can start a new wait whether or
    // not a dialog is shown now.
    _owed = false;
    if (!FailedWrites::Get().TakeNotice()) {
        co_return;
    }
    const Translations& texts = Translations::Get();
    UIManagerExtension::ShowBuiltInDialog(*_manager,
                                          StandardInformation::MakeOk(texts.Translate("Common.phone_full_title"),
                                                                      texts.Translate("Common.phone_full_message")));
}

} // namespace plinkary
