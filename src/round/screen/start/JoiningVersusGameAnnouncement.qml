import Plinkary

VersusGameAnnouncement {
    captionKey: "Round.their_topic"
}
