import QtQuick
import Plinkary

ListRow { objectName: "consoleFolder"; icon: "grid"; tileColor: Theme.skySoft }
