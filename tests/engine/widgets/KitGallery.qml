import QtQuick
import QtQuick.Layouts
import Plinkary

// Every control of the kit on one screen.
ScreenFrame {
    title: "The kit"
    actions: Pill { objectName: "balance"; text: "1,250"; picture: "items/coin"; color: Theme.card; size: 42 }
    footer: Button { objectName: "play"; text: "Play"; icon: "play"; sound: "Start" }
    overlay: Burst { objectName: "burst"; anchors.centerIn: parent }

    Tabs { objectName: "tabs"; options: ["Friends", "Country", "World"] }
    TextField { objectName: "answer"; placeholder: "Type an answer"; icon: "edit"; characterLimit: 12 }

    ScrollArea {
        objectName: "page"

        Card {
            RowLayout {
                spacing: Theme.gap

                IconTile { source: "🦊"; color: Theme.coralSoft }
                ColumnLayout {
                    spacing: 0

                    Label { objectName: "heading"; style: "heading"; text: "Wild animals" }
                    Label { objectName: "keyed"; style: "caption"; key: "Gallery.hint" }
                }
                ProgressRing {
                    size: 132
                    value: 0.7

                    Label { anchors.centerIn: parent; style: "number"; size: 52; text: "32" }
                }
            }
            Label {
                objectName: "marked"
                markup: true
                text: "Win <b>200</b> <sprite name=\"coin\"> for a <color=#1B7F4B>rare</color> <size=80%>answer</size> 🎉"
            }
            ProgressBar { value: 0.6; text: "12 / 20"; fillColor: Theme.gold }
            RowLayout {
                spacing: Theme.smallGap

                Pill { text: "2h 14m"; icon: "clock" }
                Pill { text: "New"; color: Theme.mint }
                Badge { text: "3" }
                Badge {}
                Spacer {}
                Picture { objectName: "picture"; source: "items/coin"; size: 80; fill: 0.7; fillMethod: "radial" }
                Spinner { size: 120 }
            }
        }
        RowLayout {
            spacing: Theme.smallGap

            Button { Layout.fillWidth: true; style: "gold"; text: "Revive"; price: "50" }
            Button { Layout.fillWidth: true; style: "secondary"; text: "Not now" }
        }
        RowLayout {
            spacing: Theme.smallGap

            Button { small: true; style: "danger"; text: "Resign" }
            Button { small: true; style: "soft"; text: "Edit" }
            Button { objectName: "locked"; small: true; text: "Locked"; icon: "lock"; interactable: false }
            IconButton { style: "sky"; icon: "share" }
        }
        Card {
            spacing: 0

            Toggle { objectName: "sound"; text: "Sound"; checked: true }
            Divider {}
            Slider { objectName: "volume"; to: 10; step: 1; value: 3 }
            Dropdown { objectName: "language"; options: ["English", "Français", "Español"] }
            Toggle { style: "check"; text: "Remind me tomorrow" }
        }
        ListRow { text: "Story"; detail: "Chapter 3 of 12"; picture: "📖"; tileColor: Theme.goldSoft }
        ListRow {
            text: "Add a friend"
            icon: "person-add"

            Button { objectName: "invite"; small: true; style: "success"; text: "Invite" }
        }
        Card {
            Flow {
                Layout.fillWidth: true
                spacing: 30

                Repeater {
                    model: ("back forward arrow-up arrow-down close check plus minus chevron-left settings menu more list lock unlock share download clock timer trophy person people person-add store home info help warning search play pause skip star star-outline heart bolt crown flag gift refresh edit trash copy bell sound mute music globe mail chat link calendar chart video eye dice bulb book shield filter exit send grid ban cloud").split(" ")

                    Icon { required property string modelData; name: modelData }
                }
            }
        }
        EmptyState {
            picture: "scenes/empty_matches"
            title: "No games yet"
            text: "Challenge a friend, and your games will show up here."
        }
        TextField { objectName: "notes"; multiline: true; placeholder: "Tell us more" }
        Button { objectName: "last"; style: "quiet"; text: "The end" }
    }
}
