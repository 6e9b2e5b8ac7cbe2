import QtQuick
import QtQuick.Layouts

// The testers' console: a folder tree of commands with a panel for each, the views they push, and the log.
Item {
    anchors.fill: parent
    z: 200

    // A tab that stands out of the left edge no further than the screens' margin, so that it hides nothing.
    Button {
        objectName: "consoleButton"
        x: Theme.margin - width
        y: parent.height / 3
        small: true
        style: "sky"
        Accessible.name: Theme.text("Console.title")

        Picture {
            anchors.right: parent.right
            anchors.rightMargin: (Theme.margin - size) / 2
            anchors.verticalCenter: parent.verticalCenter
            source: "icons/bolt"
            size: 36
            color: Theme.textOn(Theme.sky)
        }
    }

    ScreenFrame {
        objectName: "consoleWindow"
        visible: false
        titleKey: "Console.title"
        color: Theme.paper
        spacing: Theme.gap
        actions: [
            IconButton { objectName: "viewAction"; visible: false; icon: "share"; style: "soft"; Accessible.name: Theme.text("Console.share") },
            IconButton { objectName: "adsOverlay"; icon: "video"; style: "soft"; Accessible.name: Theme.text("Console.ads_overlay") },
            IconButton { objectName: "closeConsole"; icon: "close"; style: "soft"; Accessible.name: Theme.text("Console.close") }
        ]
        footer: Button { objectName: "runCommand"; visible: false; key: "Console.run"; icon: "play" }

        Tabs { objectName: "consoleTabs"; keys: ["Console.commands", "Console.log"] }

        ColumnLayout {
            objectName: "commandsPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Toggle {
                objectName: "consoleDebugMode"
                key: "Console.debug_mode"
                property var behaviours: ["ToggleDebugMode"]
            }
            Label { objectName: "consolePath"; style: "caption"; color: Theme.inkSoft }
            ScrollArea {
                objectName: "consoleList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.smallGap
            }
        }

        ColumnLayout {
            objectName: "logPage"
            visible: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.ink

                ScrollArea {
                    objectName: "consoleLog"
                    anchors.fill: parent
                    anchors.margins: Theme.gap

                    Label { objectName: "consoleLogText"; size: Theme.captionSize; color: Theme.card; wrap: true }
                }
            }
            Button { objectName: "clearLog"; style: "secondary"; small: true; key: "Console.clear"; icon: "trash" }
        }
    }
}
