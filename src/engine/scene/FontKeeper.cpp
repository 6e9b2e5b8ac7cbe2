#include "engine/scene/FontKeeper.h"

#include <QFontMetricsF>
#include <QMetaProperty>
#include <QQuickItem>

#include <algorithm>
#include <cstring>

namespace plinkary {

namespace {

/// A few screens' worth: what the game shows uses fewer, and fitted texts take sizes that are not kept.
constexpr std::size_t mostFonts = 160;
/// Fewer than are held, so that a start still learns new kinds once it has made all the remembered ones, and kinds
/// that no start uses any more drop out.
constexpr std::size_t mostRemembered = 96;
/// In one frame, and about what one costs: a few at a time keep the frames that make them short.
constexpr int mostAFrame = 4;
constexpr std::chrono::microseconds oneEngine{500};

constexpr std::array<const char*, 3> textClasses{"QQuickText", "QQuickTextInput", "QQuickTextEdit"};

} // namespace

const FontKeeper::TextType* FontKeeper::TextTypeOf(const QMetaObject* type) {
    for (const TextType& known : _textTypes) {
        if (known.type && type->inherits(known.type)) {
            return &known;
        }
    }
    if (std::ranges::all_of(_textTypes, [](const TextType& known) { return known.type != nullptr; })) {
        return nullptr;
    }
    for (const QMetaObject* base = type; base && base != &QQuickItem::staticMetaObject; base = base->superClass()) {
        for (std::size_t i = 0; i < textClasses.size(); ++i) {
            if (!_textTypes[i].type && std::strcmp(base->className(), textClasses[i]) == 0) {
                _textTypes[i] = {base, base->indexOfProperty("font")};
                return &_textTypes[i];
            }
        }
    }
    return nullptr;
}

void FontKeeper::Keep(const QQuickItem& item) {
    const TextType* const text = TextTypeOf(item.metaObject());
    if (!text) {
        return;
    }
    const QFont font = text->type->property(text->fontProperty).read(&item).value<QFont>();
    Hold(KindOf(font), font, true);
}

bool FontKeeper::Hold(const FontKind& kind, const QFont& font, bool used) {
    if (const auto found = _held.find(kind); found != _held.end()) {
        found->second.used = found->second.used || used;
        return false;
    }
    if (_fonts.size() >= mostFonts) {
        return false;
    }
    _held.emplace(kind, Held{_fonts.size(), used});
    _fonts.push_back(font);
    return true;
}

void FontKeeper::Expect(const std::vector<FontKind>& kinds) {
    const std::size_t room = mostRemembered - std::min(_expected.size(), mostRemembered);
    _expected.insert(_expected.end(), kinds.begin(), kinds.begin() + std::min(kinds.size(), room));
}

void FontKeeper::MakeExpected(std::chrono::microseconds time) {
    const auto start = std::chrono::steady_clock::now();
    for (int made = 0; IsExpecting() && made < mostAFrame;) {
        const FontKind& kind = _expected[_next++];
        const QFont font = FontOf(kind);
        if (!Hold(kind, font, false)) {
            continue;
        }
        // What laying out a text of that kind would do first; the engine then stays with the held font.
        static_cast<void>(QFontMetricsF(_fonts.back()).height());
        ++made;
        if (std::chrono::steady_clock::now() - start + oneEngine > time) {
            break;
        }
    }
}

std::vector<FontKind> FontKeeper::KindsToRemember() const {
    std::vector<std::pair<const FontKind*, bool>> held(_fonts.size());
    for (const auto& [kind, entry] : _held) {
        held[entry.order] = {&kind, entry.used};
    }
    std::vector<FontKind> kinds;
    for (const bool used : {true, false}) {
        for (const auto& [kind, wasUsed] : held) {
            if (wasUsed == used) {
                kinds.push_back(*kind);
            }
        }
    }
    for (std::size_t i = _next; i < _expected.size(); ++i) {
        if (!_held.contains(_expected[i]) && std::ranges::find(kinds, _expected[i]) == kinds.end()) {
            kinds.push_back(_expected[i]);
        }
    }
    kinds.resize(std::min(kinds.size(), mostRemembered));
    return kinds;
}

std::size_t FontKeeper::Recall(const std::filesystem::path& file) {
    if (_remembered) {
        return 0;
    }
    const std::vector<FontKind> kinds = FontMemory::Read(file);
    _remembered.emplace(kinds.begin(), kinds.end());
    Expect(kinds);
    return kinds.size();
}

void FontKeeper::Remember(const std::filesystem::path& file) {
    // Left before the start was over: what the file held still counts.
    Recall(file);
    std::vector<FontKind> kinds = KindsToRemember();
    std::set<FontKind> remembered(kinds.begin(), kinds.end());
    if (remembered == *_remembered) {
        return;
    }
    FontMemory::WriteAside(file, kinds);
    _remembered = std::move(remembered);
}

} // namespace plinkary
