import QtQuick
import QtQuick.Layouts

DialogFrame {
    // By the name of the power-up's type.
    readonly property var definitions: ({
        TimeBonus: { name: "Dialog.extra_time", description: "Dialog.extra_time_description", icon: "items/extra_time" },
        FreeAnswer: { name: "Dialog.free_answer", description: "Dialog.free_answer_description", icon: "items/extra_answer" }
    })

    accent: Theme.goldSoft
    buttons: Button { objectName: "gotIt"; key: "Dialog.PowerUpButton" }

    Pill { Layout.alignment: Qt.AlignHCenter; key: "Dialog.new_powerup"; color: Theme.gold }
    Label { objectName: "name"; style: "title"; centered: true }
    Label { objectName: "description"; color: Theme.inkSoft; centered: true }
}
