/*
 * Declares the shared picker sheet and its image, frame and badge variants. The base owns the
 * title, close button and list; a variant only chooses its items when shown and hands them to
 * Fill.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class IUnavailableFrames;
class PVGameDatabase;

/// A sheet that lists one catalogue and leaves the avatar above it in view.
class AvatarPickerPopup : public BaseScreen {
protected:
    // Defined in the source file, so the variants that call it have to be implemented there too.
    template <class Cell, class Data>
    void Fill(std::string_view titleKey, const std::vector<Data>& items);

    Inject<PVGameDatabase> _database{this};

private:
    void Awake() override;

    Child<Label> _title{this, "pickerTitle"};
    Child<Button> _closeButton{this, "closePicker"};
    Child<ScrollArea> _listView{this, "cells"};
};

class AvatarImagePickerPopup final : public AvatarPickerPopup {
public:
    void OnShow(const Param& param) override;
};

class AvatarFramePickerPopup final : public AvatarPickerPopup {
public:
    void OnShow(const Param& param) override;

private:
    // May be unset, which OnShow treats as no frames to leave out.
    Inject<IUnavailableFrames> _unavailableFrames{this};
};

class AvatarBadgePickerPopup final : public AvatarPickerPopup {
public:
    void OnShow(const Param& param) override;
};

} // namespace plinkary
