/*
 * Reads clips declared in QML and turns them into timelines. `ChannelsOf` flattens a clip's tracks
 * into channels, one for each target and property, sorted by start time. `ShowFirstFrameOf` uses
 * them to put targets at their starting values, and `TimelineOf` wraps them in curves and adds the
 * cues. A clip object keeps just two plain pointers to the QML objects, so it must not outlive
 * them, and the tracks are read anew for each timeline.
 */
#include "engine/motion/AnimationClip.h"

#include "engine/qt/Convert.h"
#include "engine/scene/NodeSetters.h"

#include <QEasingCurve>
#include <QJSValue>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>

namespace plinkary {
namespace {

std::vector<QObject*> ListOf(QObject& object, const char* property) {
    const QQmlListReference list(&object, property);
    std::vector<QObject*> elements;
    for (qsizetype index = 0; index < list.count(); ++index) {
        elements.push_back(list.at(index));
    }
    return elements;
}

// A QML property may hold its value wrapped as a QJSValue; unwrapping it lets callers use plain
// maps and lists.
QVariant ScriptValue(const QObject& object, const char* property) {
    const QVariant value = object.property(property);
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

Seconds TimeOf(const QObject& object, const char* property) {
    return Seconds(object.property(property).toDouble());
}

// A clip's parts are told apart by this property alone: a part without `keys` is handled as a cue.
bool IsTrack(const QObject& part) {
    return part.metaObject()->indexOfProperty("keys") >= 0;
}

QVariant Blend(const QVariant& from, const QVariant& to, double progress) {
    // Strings are taken as color names. Color progress is clamped because an overshooting curve
    // would leave the channels' range, while numbers may overshoot: from 10 to 20 at 1.1 gives 21.
    if (to.typeId() == QMetaType::QColor || to.typeId() == QMetaType::QString) {
        return ToQColor(Lerp(ToColor(from.value<QColor>()), ToColor(to.value<QColor>()),
                             static_cast<float>(std::clamp(progress, 0.0, 1.0))));
    }
    return std::lerp(from.toDouble(), to.toDouble(), progress);
}

/// One property of one target, and the values that it passes through.
struct Channel {
    QVariant Read() const {
        if (const Node* node = PosedNode()) {
            if (property.startsWith("scale")) {
                return property == "scaleY" ? node->Scale().y : node->Scale().x;
            }
            // `dy` grows downwards and the node's y grows upwards, so the sign flips here and
            // again in `Write`.
            return property == "dx" ? node->LocalPosition().x : -node->LocalPosition().y;
        }
        return target->property(property);
    }

    void Write(const QVariant& value) const {
        Node* node = PosedNode();
        const float number = value.toFloat();
        if (!node) {
            target->setProperty(property, value);
        } else if (property == "dx") {
            SetLocalPositionX(*node, number);
        } else if (property == "dy") {
            SetLocalPositionY(*node, -number);
        } else {
            // `scaleX` and `scaleY` each keep the other axis as it is; `scale` sets both.
            node->SetScale(
                {property == "scaleY" ? node->Scale().x : number, property == "scaleX" ? node->Scale().y : number});
        }
    }

    // Spreads the progress evenly over the gaps between keys and eases within each gap. With three
    // keys, 0.75 gives position 1.5, which is halfway in time between keys 1 and 2. At progress 1
    // the index is held at the last gap, whose end is then shown. At least two keys are needed,
    // which `AddChannels` ensures.
    void Show(float progress) {
        // The target may be destroyed while the timeline still runs; QPointer then turns null.
        if (!target) {
            return;
        }
        if (keys.front().isNull()) {
            // A null first key means "from wherever the target is now". The value read is kept in
            // this channel, so later calls start from the same place.
            keys.front() = Read();
        }
        const double position = progress * static_cast<double>(keys.size() - 1);
        const qsizetype key = std::min(static_cast<qsizetype>(position), keys.size() - 2);
        Write(Blend(keys[key], keys[key + 1], curve.valueForProgress(position - static_cast<double>(key))));
    }

    /// The target's node, when the property is one that applies on top of the layout.
    Node* PosedNode() const {
        // Other properties, and targets that are not a QQuickItem, are read and written as
        // ordinary Qt properties.
        static const QByteArrayList posed{"dx", "dy", "scale", "scaleX", "scaleY"};
        auto* item = qobject_cast<QQuickItem*>(target.data());
        return item && posed.contains(property) ? &Node::Of(*item) : nullptr;
    }

    QPointer<QObject> target;
    QByteArray property;
    // The first may be null until shown; the last may not.
    QVariantList keys;
    QEasingCurve curve;
    // Counted from the clip's start, with any stagger already added.
    Seconds at;
    Seconds duration;
};

void AddChannels(const QObject& track, QObject* target, Seconds at, std::vector<Channel>& channels) {
    const QVariantMap keysByProperty = ScriptValue(track, "keys").toMap();
    for (const auto& [property, keys] : keysByProperty.asKeyValueRange()) {
        const Channel channel{target,
                              property.toLatin1(),
                              keys.toList(),
                              static_cast<QEasingCurve::Type>(track.property("ease").toInt()),
                              at,
                              TimeOf(track, "duration")};
        // Rejects what `Show` could not play. The target is tested first because `Read` uses it
        // unchecked.
        if (!target || channel.keys.size() < 2 || channel.keys.back().isNull() || !channel.Read().isValid()) {
            throw std::runtime_error(
                fmt::format("A track of the clip \"{}\" cannot move \"{}\": check its target, property and values",
                            track.parent()->property("name").toString().toStdString(), property.toStdString()));
        }
        channels.push_back(channel);
    }
}

std::vector<Channel> ChannelsOf(const QObject& animations, QObject& clip) {
    std::vector<Channel> channels;
    for (const QObject* track : ListOf(clip, "parts")) {
        if (!IsTrack(*track)) {
            continue;
        }
        const QVariantList named = ScriptValue(*track, "targetList").toList();
        Seconds at = TimeOf(*track, "at");
        // A track without targets of its own moves the `target` of the Animations item. With
        // several, each starts one `stagger` later: `at` 0.2 and `stagger` 0.1 give 0.2, 0.3 and
        // 0.4.
        for (const QVariant& target : named.isEmpty() ? QVariantList{animations.property("target")} : named) {
            AddChannels(*track, target.value<QObject*>(), at, channels);
            at += TimeOf(*track, "stagger");
        }
    }
    // `ShowFirstFrameOf` relies on this order to meet the earliest channel of a property first.
    // Being stable, the sort leaves equal starts in the order they were added.
    std::ranges::stable_sort(channels, {}, &Channel::at);
    return channels;
}

} // namespace

std::vector<AnimationClip> AnimationClip::AllOf(const Node& animations) {
    if (!animations.Has("clips")) {
        throw std::runtime_error(fmt::format("{} is not an Animations item", animations.Path()));
    }
    std::vector<AnimationClip> clips;
    for (QObject* clip : ListOf(animations.Item(), "clips")) {
        clips.push_back({animations.Item(), *clip});
    }
    return clips;
}

bool AnimationClip::Loops() const {
    return _clip->property("loop").toBool();
}

namespace {

// By value: the timeline's channels read a first value left open again when their track begins.
void ShowFirstFrameOf(std::vector<Channel> channels) {
    std::set<std::pair<const QObject*, QByteArray>> seen;
    for (Channel& channel : channels) {
        // Just the earliest channel counts. If opacity runs from 0 to 1 and later back to 0, the
        // first frame must show 0, not the 1 that the second track starts from.
        if (seen.emplace(channel.target.data(), channel.property).second) {
            channel.Show(0);
        }
    }
}

std::shared_ptr<SequenceTimeline> TimelineOf(QObject& clip, const std::vector<Channel>& channels, const Owner* owner,
                                             const std::function<void(const std::string&)>& onCue) {
    auto timeline = std::make_shared<SequenceTimeline>(owner);
    timeline->loops = clip.property("loop").toBool() ? Tween::endless : 1;
    // Makes the timeline last for the clip's stated duration even when its tracks end sooner.
    timeline->InsertPause(0s, TimeOf(clip, "duration"), nullptr);
    for (const Channel& channel : channels) {
        auto curve = std::make_shared<CurveTimeline>(owner, channel.duration, std::bind_front(&Channel::Show, channel));
        // Linear, because `Channel::Show` applies the track's own easing; another curve here would
        // ease twice.
        curve->ease = Ease::Linear;
        timeline->Insert(channel.at, std::move(curve));
    }

    auto cues = ListOf(clip, "parts");
    std::erase_if(cues, [](const QObject* part) { return IsTrack(*part); });
    // Cues without a time go last, when the clip's length is known.
    std::ranges::stable_partition(cues, [](const QObject* cue) { return TimeOf(*cue, "at") >= 0s; });
    for (const QObject* cue : cues) {
        const Seconds at = TimeOf(*cue, "at");
        // A negative time stands for the end of the clip, which by now includes the tracks and the
        // timed cues.
        timeline->InsertPause(at >= 0s ? at : timeline->PassDuration(), 0s,
                              std::bind_front(onCue, cue->property("name").toString().toStdString()));
    }
    return timeline;
}

} // namespace

void AnimationClip::ShowFirstFrame() const {
    ShowFirstFrameOf(ChannelsOf(*_animations, *_clip));
}

std::shared_ptr<SequenceTimeline>
AnimationClip::CreateTimeline(const Owner* owner, const std::function<void(const std::string&)>& onCue) const {
    return TimelineOf(*_clip, ChannelsOf(*_animations, *_clip), owner, onCue);
}

std::shared_ptr<SequenceTimeline> AnimationClip::Start(const Owner* owner,
                                                       const std::function<void(const std::string&)>& onCue) const {
    // Reading the tracks goes through the script engine for every key and was most of a playing's cost, twice over:
    // a round's hundred rows leaving together read theirs 200 times in one frame.
    const std::vector<Channel> channels = ChannelsOf(*_animations, *_clip);
    // Works on a copy, so first keys left open are still open in the channels handed to the
    // timeline.
    ShowFirstFrameOf(channels);
    return TimelineOf(*_clip, channels, owner, onCue);
}

std::string AnimationClip::Text(const char* property) const {
    // A property that does not exist gives an empty string.
    return _clip->property(property).toString().toStdString();
}

} // namespace plinkary
