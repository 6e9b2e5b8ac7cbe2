import QtQuick

ListRow { objectName: "consoleCommand"; icon: "play"; tileColor: Theme.brandSoft }
