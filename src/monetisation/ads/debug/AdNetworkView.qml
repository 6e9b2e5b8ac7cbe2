import QtQuick

Toggle { objectName: "adNetwork" }
