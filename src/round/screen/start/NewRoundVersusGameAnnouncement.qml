
VersusGameAnnouncement {
    captionKey: "Round.next_topic"
}
