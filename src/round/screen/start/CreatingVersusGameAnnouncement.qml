
VersusGameAnnouncement {
    captionKey: "Round.your_topic"
}
