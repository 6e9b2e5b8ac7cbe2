import Plinkary

ScreenFrame {
    color: Theme.brand
    title: "Short"

    Card { objectName: "first"; Label { text: "One" } }
    Card { objectName: "second"; Label { text: "Two" } }
}
