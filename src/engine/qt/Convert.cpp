/*
 * Converts colours and JSON values between the game's types and Qt's. ToVariant and ToJson rebuild
 * nested lists and maps by calling themselves for each element, so the depth of the data is the
 * depth of the recursion.
 */
#include "engine/qt/Convert.h"

#include <QJSValue>

namespace plinkary {

QColor ToQColor(Color color) {
    // Clamping turns 1.5 into 1.0. Without it QColor would switch to its extended format, or
    // return an invalid colour for such an alpha.
    const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

Color ToColor(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QVariant ToVariant(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        // Integers stay integers, so 3 does not come back as 3.0.
        return value.is_number_float() ? QVariant(value.get<double>()) : QVariant(value.get<qlonglong>());
    }
    if (value.is_string()) {
        return ToQString(value.get_ref<const std::string&>());
    }
    if (value.is_array()) {
        QVariantList list;
        for (const Json& element : value) {
            list.append(ToVariant(element));
        }
        return list;
    }
    if (value.is_object()) {
        QVariantMap map;
        for (const auto& [key, member] : value.items()) {
            map.insert(ToQString(key), ToVariant(member));
        }
        return map;
    }
    // JSON null becomes an invalid QVariant, which ToJson turns back into null.
    return {};
}

Json ToJson(const QVariant& value) {
    // Script values are unwrapped first, so that their arrays and objects reach the list and map
    // cases below.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        return ToJson(value.value<QJSValue>().toVariant());
    }
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::QVariant:
        return ToJson(*static_cast<const QVariant*>(value.constData()));
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const QVariant& element : value.toList()) {
            list.push_back(ToJson(element));
        }
        return list;
    }
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        // Kept in a variable because both iterators of the loop must come from the same map.
        const QVariantMap map = value.toMap();
        for (auto member = map.begin(); member != map.end(); ++member) {
            object[member.key().toStdString()] = ToJson(member.value());
        }
        return object;
    }
    default:
        // Other types are stored as their text, which is empty if Qt has no string conversion for
        // them.
        return value.toString().toStdString();
    }
}

} // namespace plinkary
