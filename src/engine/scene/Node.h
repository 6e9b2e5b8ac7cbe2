#pragma once

#include "foundation/Callback.h"
#include "foundation/TypeName.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/math/Color.h"
#include "foundation/math/Vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QQuickItem;

namespace plinkary {

class Component;
class Container;
class NodeTransform;

/// One object of a scene: an item of a template, or a bare holder of components. The engine owns it; keep a
/// `Handle<Node>` to one that you do not outlive.
///
/// Templates place their items. A node's position, scale and rotation apply on top of that layout, in canvas units
/// with y pointing up. This class is the one place where that is converted to Qt's downward y.
class Node final : public Owner {
public:
    /// A new empty node that fills `parent`, or the root of the active scene.
    static Node& Create(std::string_view name, Node* parent = nullptr);
    /// The root of all nodes.
    static Node& Canvas();

    /// Destroys this node, its descendants and their components at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return _doomed; }
    /// Moves the node out of its scene, so that it survives scene changes and reboots.
    void DontDestroyOnLoad();

    std::string Name() const;
    void SetName(std::string_view name);
    /// The names from the canvas down, for error messages.
    std::string Path() const;

    /// An inactive node is hidden, takes no room in a layout, and its components get no frame callbacks.
    void SetActive(bool active);
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;

    Node* Parent() const;
    /// The node becomes the last child, drawn above the others.
    void SetParent(Node& parent);
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The descendant with that `objectName`, or null; "a/b" looks for b inside a. A template's own items go before
    /// those inside the controls that it uses.
    Node* Find(std::string_view path) const;
    /// The same, but throws, naming the child.
    Node& Require(std::string_view path) const;
    /// Every descendant of that name, in the template's order.
    std::vector<Node*> FindAll(std::string_view name) const;

    Vector2 Size() const;
    void SetSize(Vector2 size);
    /// The offset from where the layout puts the node.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 offset);
    /// The node's centre, measured from the canvas's bottom left corner.
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 position);
    /// About the node's centre.
    Vector2 Scale() const;
    void SetScale(Vector2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees, anticlockwise about the node's centre.
    float Rotation() const;
    void SetRotation(float degrees);
    float Alpha() const;
    void SetAlpha(float alpha);

    /// The template's properties. An unknown name throws. Json carries lists and objects, such as a Repeater's model.
    bool Has(const char* property) const;
    void Set(const char* property, const Json& value);
    void Set(const char* property, Color value);
    /// `T` is bool, int, float, double, std::string, Color or Json.
    template <class T>
    T Get(const char* property) const;
    template <class T>
    T GetOr(const char* property, T fallback) const {
        return Has(property) ? Get<T>(property) : fallback;
    }
    /// Listens to a signal of the template, such as "clicked" or "textChanged". The arguments come as a Json array.
    void On(const char* signal, Callback<const Json&> listener);
    /// Calls a function of the template that takes no arguments.
    void Call(const char* function);

    /// Binds the component's children and runs its Awake and OnEnable. If that throws, nothing is added.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeName<T>()));
    }

    /// `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        const auto found = OfType<T>(Components());
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    T& GetOrAddComponent() {
        T* const existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// On this node and below it, inactive ones included, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        return OfType<T>(ComponentsInChildren());
    }

    template <class T>
    T* GetComponentInParent() const {
        T* const own = GetComponent<T>();
        return own || !Parent() ? own : Parent()->GetComponentInParent<T>();
    }

    /// The container that components added here take their services from.
    Container& GetContainer() const;

    /// For engine code only.
    static Node& Of(QQuickItem& item);
    QQuickItem& Item() const { return *_item; }

private:
    friend class Container;
    friend class NodeStore;
    explicit Node(QQuickItem& item);

    // `C` keeps the cast dependent, so that this header needs no definition of Component.
    template <class T, class C>
    static std::vector<T*> OfType(const std::vector<C*>& components) {
        std::vector<T*> found;
        for (C* component : components) {
            if (T* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }

    Component& Attach(std::unique_ptr<Component> component, std::string_view typeName);
    const std::vector<Component*>& Components() const { return _components; }
    std::vector<Component*> ComponentsInChildren() const;
    NodeTransform& Transform();

    QQuickItem* _item;
    NodeTransform* _transform = nullptr;
    std::vector<Component*> _components;
    Handle<Container> _container;
    mutable bool _activeSelf = true;
    bool _doomed = false;
};

} // namespace plinkary
