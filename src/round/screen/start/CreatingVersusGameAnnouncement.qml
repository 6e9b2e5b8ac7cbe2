import Plinkary

VersusGameAnnouncement {
    captionKey: "Round.your_topic"
}
