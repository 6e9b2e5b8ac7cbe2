#include "engine/scene/FontKeeper.h"

#include <QMetaProperty>
#include <QQuickItem>

#include <cstring>

namespace plinkary {

namespace {

/// A few screens' worth: what the game shows uses fewer, and fitted texts take sizes that are not kept.
constexpr std::size_t mostFonts = 160;

} // namespace

bool FontKeeper::IsText(const QMetaObject* type) {
    if (_textType) {
        return type->inherits(_textType);
    }
    for (const QMetaObject* base = type; base; base = base->superClass()) {
        if (std::strcmp(base->className(), "QQuickText") == 0) {
            _textType = base;
            return true;
        }
    }
    return false;
}

void FontKeeper::Keep(const QQuickItem& item) {
    if (_fonts.size() >= mostFonts || !IsText(item.metaObject())) {
        return;
    }
    const QMetaObject& type = *_textType;
    static const int fontProperty = type.indexOfProperty("font");
    const QFont font = type.property(fontProperty).read(&item).value<QFont>();
    if (_kinds.emplace(font.family(), font.pixelSize(), font.weight(), font.italic(), font.hintingPreference())
            .second) {
        _fonts.push_back(font);
    }
}

} // namespace plinkary
