import QtQuick

Item {
    Text { text: "a"; font.pixelSize: 40; font.weight: Font.Black }
    // The same kind of font, tracked apart: its engine is the same one.
    Text { text: "b"; font.pixelSize: 40; font.weight: Font.Black; font.letterSpacing: 2 }
    Text { text: "c"; font.pixelSize: 64; font.weight: Font.Black; font.hintingPreference: Font.PreferNoHinting }
    Text { text: "d"; font.pixelSize: 40; font.weight: Font.Medium }
    // Fields lay out text too.
    TextInput { text: "e"; font.pixelSize: 52 }
    TextEdit { text: "f"; font.pixelSize: 30; font.italic: true }
    Rectangle { width: 10; height: 10 }
}
