import QtQuick
import QtQuick.Layouts

MenuPage {
    id: page

    component ResultsPanel: Card {
        property alias titleKey: heading.key
        property int statisticType: 0
        property bool shown: false

        Layout.fillWidth: true
        opacity: shown ? 1 : 0
        spacing: Theme.smallGap

        Behavior on opacity { NumberAnimation { duration: 300 } }

        Label { id: heading; Layout.fillWidth: true; style: "heading" }
        ColumnLayout { objectName: "rows"; Layout.fillWidth: true; spacing: Theme.smallGap }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 20
        anchors.bottomMargin: 60
        spacing: 24

        RowLayout {
            id: heading

            Label { Layout.fillWidth: true; key: "Menu.main_menu_time_trial"; style: "title"; size: 66 }
            IconButton { objectName: "timeTrialLeaderboard"; icon: "trophy"; style: "soft"; Accessible.name: Theme.text("Menu.leaderboard_header") }
        }

        EmptyState {
            objectName: "noTimeTrial"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: false
            picture: "scenes/time_trial"
            titleKey: "Menu.main_menu_time_trial"
            key: "Menu.default_content_time_trial_mode"
        }
        ResultsPanel { objectName: "bestScores"; titleKey: "Menu.time_trial_menu_best_time"; statisticType: 0; visible: false }
        ResultsPanel { objectName: "dailyBest"; titleKey: "Menu.time_trial_menu_best_scores_today"; statisticType: 1; color: Theme.skySoft; visible: false }

        Spacer {}

        Button { id: play; objectName: "playTimeTrial"; key: "TimeTrial.button_start"; icon: "play"; style: "gold"; sound: "Play"; implicitHeight: 168 }
    }

    Animations {
        pose: "enter"

        Clip {
            name: "enter"
            duration: 0.5
            FadeIn { target: heading }
            SlideIn { target: play; at: 0.1; dy: 60 }
        }
    }
}
