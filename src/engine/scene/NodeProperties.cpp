/*
 * Gives code access to an item's QML properties, signals and functions by name. Reads and writes
 * go through RequireProperty, which throws for a missing name, and convert between engine and Qt
 * types on the way. For a signal, On searches the item's meta-object and creates a SignalRelay,
 * which passes the arguments of each emission to the listener as one JSON array.
 */
#include "engine/qt/Convert.h"
#include "engine/scene/Node.h"

#include <QMetaMethod>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

namespace plinkary {

namespace {

/// Receives a signal that is known only by name. Its one slot is the index after QObject's own methods.
class SignalRelay final : public QObject {
public:
    SignalRelay(QObject& sender, QMetaMethod signal, Callback<const Json&> listener)
        : QObject(&sender), _signal(signal), _listener(std::move(listener)) {
        // The relay declares no meta-object of its own, so it connects by number: methodCount() is
        // the first index past QObject's methods.
        QMetaObject::connect(&sender, signal.methodIndex(), this, QObject::staticMetaObject.methodCount());
    }

    int qt_metacall(QMetaObject::Call call, int id, void** values) override {
        // QObject subtracts its own methods from the index, so the relay's slot arrives as 0, and
        // a negative id means that the base handled the call.
        id = QObject::qt_metacall(call, id, values);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod) {
            return id;
        }
        Json arguments = Json::array();
        for (int i = 0; i < _signal.parameterCount(); ++i) {
            // values[0] is the place for a return value: two parameters are in values[1] and
            // values[2].
            arguments.push_back(ToJson(QVariant(_signal.parameterMetaType(i), values[i + 1])));
        }
        _listener(arguments);
        return -1;
    }

private:
    QMetaMethod _signal;
    Callback<const Json&> _listener;
};

QQmlProperty FindProperty(const Node& node, const char* name) {
    return {&node.Item(), QString::fromLatin1(name), qmlContext(&node.Item())};
}

QQmlProperty RequireProperty(const Node& node, const char* name) {
    QQmlProperty property = FindProperty(node, name);
    if (!property.isProperty()) {
        throw std::runtime_error(fmt::format("{} has no property \"{}\"", node.Path(), name));
    }
    return property;
}

void Write(const Node& node, const char* name, const QVariant& value) {
    if (!RequireProperty(node, name).write(value)) {
        throw std::runtime_error(fmt::format("The property \"{}\" of {} cannot take that value", name, node.Path()));
    }
}

} // namespace

bool Node::Has(const char* property) const {
    return FindProperty(*this, property).isProperty();
}

void Node::Set(const char* property, const Json& value) {
    Write(*this, property, ToVariant(value));
}

void Node::Set(const char* property, Color value) {
    Write(*this, property, ToQColor(value));
}

template <class T>
T Node::Get(const char* property) const {
    const QVariant value = RequireProperty(*this, property).read();
    if constexpr (std::is_same_v<T, Json>) {
        return ToJson(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.toString().toStdString();
    } else if constexpr (std::is_same_v<T, Color>) {
        return ToColor(value.value<QColor>());
    } else {
        // A value that cannot convert gives T's default, such as 0, without an exception.
        return value.value<T>();
    }
}

template bool Node::Get(const char*) const;
template int Node::Get(const char*) const;
template float Node::Get(const char*) const;
template double Node::Get(const char*) const;
template std::string Node::Get(const char*) const;
template Color Node::Get(const char*) const;
template Json Node::Get(const char*) const;

void Node::On(const char* signal, Callback<const Json&> listener) {
    const QMetaObject& type = *_item->metaObject();
    // Inherited methods have the lower indices, so going down finds the most derived signal of
    // that name first. Clones are the shorter forms that default arguments add; skipping them
    // keeps the full parameter list.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        const bool isClone = method.attributes() & QMetaMethod::Cloned;
        if (method.methodType() == QMetaMethod::Signal && !isClone && method.name() == signal) {
            // The item is the relay's parent and deletes it, so the listener can be called for as
            // long as the item lives.
            new SignalRelay(*_item, method, std::move(listener));
            return;
        }
    }
    throw std::runtime_error(fmt::format("{} has no signal \"{}\"", Path(), signal));
}

void Node::Call(const char* function) {
    if (!QMetaObject::invokeMethod(_item, function, Qt::DirectConnection)) {
        throw std::runtime_error(fmt::format("{} has no function \"{}\"", Path(), function));
    }
}

} // namespace plinkary
