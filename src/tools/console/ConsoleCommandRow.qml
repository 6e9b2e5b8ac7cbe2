import QtQuick
import Plinkary

ListRow { objectName: "consoleCommand"; icon: "play"; tileColor: Theme.brandSoft }
