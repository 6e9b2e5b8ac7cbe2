import Plinkary

ScreenFrame {
    title: "Players"

    RecyclingList { objectName: "list"; columns: 2 }
}
