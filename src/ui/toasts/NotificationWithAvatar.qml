import QtQuick
import Plinkary

Notification {
    picture: "avatars/default"
    portrait: true
}
