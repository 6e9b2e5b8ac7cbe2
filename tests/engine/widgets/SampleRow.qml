import Plinkary

ListRow {
    objectName: "row"
    icon: "person"
}
