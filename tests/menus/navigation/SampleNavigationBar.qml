import QtQuick
import QtQuick.Layouts
import Plinkary

// The real tabs, opening the test's own screens.
Item {
    id: bar

    anchors.fill: parent

    Item {
        objectName: "navBody"
        y: bar.height - height
        width: bar.width
        height: 196

        Rectangle { anchors.fill: parent; color: Theme.card }
        RowLayout {
            anchors.fill: parent
            spacing: 0

            NavigationTab { objectName: "tabA"; uiName: "TabA"; icon: "person"; key: "MenuFrame.profile" }
            NavigationTab { objectName: "tabB"; uiName: "TabB"; icon: "trophy"; key: "Menu.leaderboard_header"; mainColor: Theme.sky }
            NavigationTab { objectName: "TimeTrial"; uiName: "TabT"; icon: "timer"; key: "Menu.main_menu_time_trial"; mainColor: Theme.coral }
            NavigationTab { objectName: "tabC"; uiName: "TabC"; icon: "store"; key: "MenuFrame.store"; mainColor: Theme.gold }
        }
    }
}
