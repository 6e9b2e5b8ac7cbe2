import Plinkary

ScreenFrame {
    title: "Players"

    RecyclingList { objectName: "list"; horizontal: true }
}
