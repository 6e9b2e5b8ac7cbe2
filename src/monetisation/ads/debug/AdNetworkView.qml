import QtQuick
import Plinkary

Toggle { objectName: "adNetwork" }
