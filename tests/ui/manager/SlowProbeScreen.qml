import QtQuick
import Plinkary

// Each part takes longer to make than a frame's whole share, so a copy made later can never finish in its frames.
ScreenFrame {
    component SlowPart: Item {
        readonly property bool made: {
            const end = Date.now() + 12;
            while (Date.now() < end) {
            }
            return true;
        }
    }

    Button { objectName: "button"; text: "Press" }
    SlowPart {}
    SlowPart {}
    SlowPart {}
    SlowPart {}
}
