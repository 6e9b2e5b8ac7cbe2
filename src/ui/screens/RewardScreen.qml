import QtQuick

ScreenFrame {
    titleKey: "Rewards.title"

    Spacer {}
    EmptyState { picture: "items/gift"; color: Theme.goldSoft; key: "Rewards.hint" }
    Spacer {}
}
