/*
 * Decides whether the menu may go to a page, and puts up a panel when it may not yet.
 * CheckCanGoToPage tests the rank first, then the profile's flag, and Open shows the detail that
 * matches the page, with the clip for that case. Closing the panel settles the page kept in
 * _currentPage: if its rank is reached and its flag is not yet set, the flag is set and
 * ActionGoToPage is told.
 */
#include "menus/sections/LockPageUI.h"

#include "TranslationKeys/Menu.h"
#include "content/localization/LocalizationSystem.h"
#include "foundation/json/Json.h"
#include "menus/sections/PageRanks.h"

namespace plinkary {

void LockPageDetailUI::SetUp() {
    const int key = IsPageUnlocked() ? TranslationKeys::menu::rank_unlock_page : TranslationKeys::menu::rank_lock_page;
    _textContent->SetText(_localizationSystem->GetString(key, PageRanks::RankToUnlock(PageName())));
    GetNode().Set("locked", !IsPageUnlocked());
}

bool LockPageDetailUI::IsPageUnlocked() const {
    return PageRanks::IsUnlocked(PageName());
}

void LockPageUI::Awake() {
    _buttonClose->onClick.Connect(this, &LockPageUI::OnCloseClicked);
    _animator->On("OnUnlocked", this, [this] { _buttonClose->SetActive(true); });
}

void LockPageUI::SetUp() {
    for (const Handle<LockPageDetailUI>& detail : _details) {
        detail->SetUp();
    }
    SetActive(false);
}

bool LockPageUI::CheckCanGoToPage(Page& page) {
    const LockPageDetailUI* const detail = GetPageLockDetail(page.pageName());
    if (!IsPageUnlocked(page.pageName())) {
        Open(page, "locked");
        return false;
    }
    if (page.IsProfileThisPageUnlocked()) {
        return true;
    }
    if (detail) {
        _textUnlockContent->SetKey(detail->UnlockKeyCode());
        Open(page, "unlock");
        // Has to follow Open, which shows the button: the notice can be closed only after the clip
        // has raised OnUnlocked.
        _buttonClose->SetActive(false);
    }
    return false;
}

void LockPageUI::Open(Page& page, std::string_view clip) {
    _currentPage = &page;
    SetActive(true);
    for (const Handle<LockPageDetailUI>& detail : _details) {
        const bool shown = detail->PageName() == page.pageName();
        detail->SetActive(shown);
        // The rank may have changed since the menu opened; the notice must not say "locked" while it unlocks.
        if (shown) {
            detail->SetUp();
        }
    }
    _buttonClose->SetActive(true);
    _animator->Play(clip);
}

bool LockPageUI::OnBack() {
    if (!GetNode().IsActiveSelf()) {
        return false;
    }
    // While the button is hidden the key is still used up, so it does not go on to the page under
    // the panel.
    if (_buttonClose->GetNode().IsActiveSelf()) {
        OnCloseClicked();
    }
    return true;
}

void LockPageUI::OnCloseClicked() {
    SetActive(false);
    // Emptied before the callback, which may lead to Open again for another page.
    const Handle<Page> page = std::exchange(_currentPage, {});
    if (page && IsPageUnlocked(page->pageName()) && !page->IsProfileThisPageUnlocked()) {
        // Set before the callback, because the move it starts asks for this flag again and would
        // otherwise bring the notice back.
        page->SetProfilePageUnlocked();
        ActionGoToPage(*page);
    }
}

LockPageDetailUI* LockPageUI::GetPageLockDetail(std::string_view pageName) const {
    const auto found = std::ranges::find_if(_details, [&](const auto& each) { return each->PageName() == pageName; });
    return found == _details.end() ? nullptr : found->Get();
}

bool LockPageUI::IsPageUnlocked(std::string_view pageName) const {
    const LockPageDetailUI* const detail = GetPageLockDetail(pageName);
    return !detail || detail->IsPageUnlocked();
}

} // namespace plinkary
