import Plinkary

VersusGameAnnouncement {
    captionKey: "Round.next_topic"
}
