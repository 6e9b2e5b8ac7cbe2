import QtQuick

ScreenFrame {
    titleKey: "Chat.title"

    Spacer {}
    EmptyState { picture: "💬"; titleKey: "Chat.empty"; key: "Chat.hint" }
    Spacer {}
}
