import QtQuick
import QtQuick.Layouts

// An on/off line. The row names the setting and its state; a tap anywhere on it flips the switch.
ListRow {
    property string translationKey
    property bool applyLocalization: true
    // A tap on the row opens the system's settings instead.
    property bool opensNotificationSettings: false

    Toggle { objectName: "toggle"; Accessible.name: Theme.text(parent.translationKey) }
}
