
VersusGameAnnouncement {
    captionKey: "Round.their_topic"
}
