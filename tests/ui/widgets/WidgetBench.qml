import QtQuick
import QtQuick.Layouts
import Plinkary

ScreenFrame {
    showBack: false

    BankRollView { objectName: "bank"; Layout.alignment: Qt.AlignRight; Layout.topMargin: 60; text: "1,250" }
    MatchHeaderView { objectName: "header"; Layout.fillWidth: true }
    Button { objectName: "slow"; text: "Slow"; property var behaviours: ["SlowButton"] }
    Button { objectName: "slow"; text: "Slower"; property var behaviours: ["SlowButton"] }
    Button {
        property var behaviours: ["LoadUI"]
        property string uiName: "Game.BonusPointInfoDialog"

        text: "Help"
    }
    Picture {
        property var behaviours: ["UIVisibleHelper"]
        property var uiNames: ["Game.BonusPointInfoDialog"]

        objectName: "coin"
        Layout.topMargin: 400
        source: "items/coin"
    }
    TapArea {
        property var behaviours: ["ScaleButtonOnClick"]

        objectName: "squeeze"
        implicitWidth: 200
        implicitHeight: 120
    }
    Item { objectName: "spares"; visible: false }
    SizeFollower { objectName: "follower"; target: nothing; defaultHeight: 50; maxHeight: 45 }
    Item {
        visible: false
        ScrollView { objectName: "within"; height: 100; contentHeight: 102 }
        ScrollView { objectName: "beyond"; height: 100; contentHeight: 103 }
    }
    MyContentSizeFitter { objectName: "fitter"; content: nothing; margin: Qt.size(10, 10); Item { id: nothing } }
}
