import QtQuick
import QtQuick.Layouts
import Plinkary

ScreenFrame {
    z: 1e12

    RowLayout {
        spacing: Theme.gap

        PowerupButton { objectName: "time"; powerupId: "extra_time"; alwaysUnlock: true }
        PowerupButton { objectName: "answer"; powerupId: "extra_answer" }
        PowerupButton { objectName: "unknown"; powerupId: "teleport" }
    }
    ColumnLayout {
        objectName: "reviveByAd"

        property string powerUpId: "revive"
        property string paymentTypeId: "watch_ad"

        Button { objectName: "paymentButton"; text: "Watch" }
    }
    Spacer {}
}
