#pragma once

#include <QFont>
#include <QString>

#include <set>
#include <tuple>
#include <vector>

class QMetaObject;
class QQuickItem;

namespace plinkary {

/// Holds one font of each kind that the texts of a deleted copy used. Qt drops a font's engine, with its glyphs, soon
/// after no text holds it, and making one again costs about a millisecond, a screen several of them each time it was
/// shown anew.
class FontKeeper {
public:
    /// The item's own font, if it is a text.
    void Keep(const QQuickItem& item);
    std::size_t Size() const { return _fonts.size(); }

private:
    using Kind = std::tuple<QString, int, int, bool, int>;

    bool IsText(const QMetaObject* type);

    std::set<Kind> _kinds;
    std::vector<QFont> _fonts;
    const QMetaObject* _textType = nullptr;
};

} // namespace plinkary
