import QtQuick

Notification {
    picture: "avatars/default"
    portrait: true
}
