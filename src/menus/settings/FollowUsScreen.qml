import QtQuick
import QtQuick.Layouts

ScreenFrame {
    titleKey: "Setting.follow_us"
    spacing: Theme.gap

    Picture { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap; source: "brand/logo"; size: 300; implicitWidth: 640 }
    ScrollArea {
        Layout.fillHeight: true
        spacing: Theme.smallGap

        SettingCellView { objectName: "facebookCell"; icon: "people"; tileColor: Theme.skySoft; key: "Setting.follow_tarnwell_on_facebook" }
        SettingCellView { objectName: "instagramCell"; icon: "eye"; tileColor: Theme.coralSoft; key: "Setting.follow_tarnwell_on_instagram" }
        SettingCellView { objectName: "twitterCell"; icon: "chat"; key: "Setting.follow_tarnwell_on_twitter" }
        SettingCellView { objectName: "tryoutHFoldCell"; icon: "download"; tileColor: Theme.goldSoft; key: "Setting.try_out_harbor_fold" }
    }
}
