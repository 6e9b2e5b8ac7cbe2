
RevelationRow {
    indent: 120
    label.color: Theme.inkSoft
}
