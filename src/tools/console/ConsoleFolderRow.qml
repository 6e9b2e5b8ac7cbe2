import QtQuick

ListRow { objectName: "consoleFolder"; icon: "grid"; tileColor: Theme.skySoft }
