#pragma once

#include "engine/scene/Node.h"
#include "foundation/Callback.h"

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

class QQmlComponent;
class QQmlEngine;

namespace plinkary {

/// A copy of a template on its way (`Templates::InstantiateLater`). An empty one is never pending.
class LaterCopy {
public:
    LaterCopy() = default;

    bool IsPending() const;
    /// Makes the rest of the copy at once and hands it over; nothing happens when it is not pending.
    void Complete();
    /// Gives the frames' incubation a larger share while the copy is on its way, for a copy that someone waits for:
    /// it then comes within a few frames rather than being made at once in one.
    void Hurry();
    /// Lets the copy arrive inactive: its components still run `Awake` as it arrives, but none is enabled or started
    /// until its holder activates it. For one that must be set up before it runs, as a copy made at once is.
    void ArriveInactive();
    /// Drops the copy unmade.
    void Cancel();

private:
    friend class Templates;
    class Incubator;
    explicit LaterCopy(std::weak_ptr<Incubator> incubator) : _incubator(std::move(incubator)) {}

    std::weak_ptr<Incubator> _incubator;
};

/// Makes nodes from the QML files that are compiled into the program. A template's name is its file's, without ".qml".
class Templates {
public:
    Templates();
    ~Templates();

    static Templates& Get();

    bool Exists(std::string_view name) const;

    /// A new copy as the last child of `parent`, with `attach` run on it. Throws when the template is missing or
    /// faulty, or when `attach` throws; nothing is left behind then.
    Node& Instantiate(std::string_view name, Node& parent, const std::function<void(Node&)>& attach = {});

    /// A new copy made in the frames' spare time, as the parts of a `FillIn` are, so that a large one costs no frame.
    /// Once it is complete it becomes the last child of `parent`, `attach` runs on it and `ready` gets it. Until then
    /// it is hidden and holds nothing that code can bind. It is dropped unmade when `parent` or the owner of `ready`
    /// goes first. A fault is logged, and `ready` is not called.
    LaterCopy InstantiateLater(std::string_view name, Node& parent, Callback<Node&> ready,
                               std::function<void(Node&)> attach = {});
    /// The same, but made only in a frame's spare time in which no other copy is on its way, for a copy that is wanted
    /// ahead of need: it holds up no part of what a screen makes later, before or after it begins. Once no other copy
    /// has been on its way for half a second, it comes even in frames that have no time to spare.
    LaterCopy InstantiateWhenIdle(std::string_view name, Node& parent, Callback<Node&> ready);

    /// Lets any item of a template carry a `T` by listing its class name: `property var behaviours: ["T"]`.
    template <class T>
    void RegisterBehaviour() {
        _behaviours[std::string(TypeName<T>())] = [](Node& node) { node.GetOrAddComponent<T>(); };
    }

    /// Makes the asynchronous parts of templates (`FillIn`) for that long, and a little of them when it is nothing, so
    /// that they always come. The frame loop calls it once a frame with what the frame has left.
    void Incubate(std::chrono::microseconds time);
    /// Also while a copy waits for an idle frame.
    bool IsIncubating() const;
    /// Whether a hurried copy is on its way.
    bool IsHurried() const;
    /// Copies made so far, at once or later.
    int CopiesMade() const { return _copiesMade; }

    /// For engine code only.
    QQmlEngine& Qml() { return *_qml; }
    /// Deletes an item without reporting the bindings that lose their parent on the way.
    void DeleteItem(QQuickItem* item);
    /// Moves an item that is about to go under `parent`, without reporting the bindings that lose their place.
    void MoveDoomedItem(QQuickItem& item, QQuickItem& parent);
    /// Whether Instantiate made the item, as the root of a copy of a template.
    static bool IsCopyRoot(const QQuickItem& item);
    /// Gives the item and those under it the behaviours that they list, as a copy's own items get theirs when it is
    /// made: for what a `Loader` makes later.
    void AttachBehaviours(QQuickItem& item);

private:
    friend class LaterCopy::Incubator;

    QQmlComponent& Load(std::string_view name);
    Node& Adopt(QQuickItem& item, std::string_view name, Node& parent, const std::function<void(Node&)>& attach);
    /// Begins the oldest copy that waits for an idle frame; false when none waits.
    bool BeginWaitingCopy();
    int IdleCopiesUnderWay() const;
    void Finish(LaterCopy::Incubator& incubator);
    void DropFinishedCopies();

    class Incubation;
    std::unique_ptr<Incubation> _incubation;
    std::unique_ptr<QQmlEngine> _qml;
    std::list<std::shared_ptr<LaterCopy::Incubator>> _laterCopies;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _loaded;
    std::map<std::string, void (*)(Node&), std::less<>> _behaviours;
    bool _deleting = false;
    /// Frames in a row in which copies made when idle waited, and no other copy was on its way.
    int _quietFrames = 0;
    int _copiesMade = 0;
};

/// A copy of a template with a `T` on its root. By default the template is named like the class.
template <class T>
T& Instantiate(Node& parent, std::string_view name = TypeName<T>()) {
    T* component = nullptr;
    Templates::Get().Instantiate(name, parent, [&](Node& node) { component = &node.GetOrAddComponent<T>(); });
    return *component;
}

/// `Templates::InstantiateLater` with a `T` on the copy's root.
template <class T>
LaterCopy InstantiateLater(Node& parent, Callback<T&> ready, std::string_view name = TypeName<T>()) {
    return Templates::Get().InstantiateLater(
        name, parent, {ready.GetOwner(), [ready](Node& node) { ready(node.GetOrAddComponent<T>()); }},
        [](Node& node) { node.GetOrAddComponent<T>(); });
}

} // namespace plinkary
