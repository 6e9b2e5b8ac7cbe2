/*
 * Gathers one font per kind from two sources that meet in `Hold`: live text items through `Keep`,
 * and a queue that `MakeExpected` works off bit by bit. The queue is filled from the file's list
 * once two things have happened in either order: the list has been read, by `Recall` or
 * `Remember`, and `MakeRecalledAhead` has been called. `Remember` merges what was used now with
 * that list and writes the result. `_held` maps a kind to its index in `_fonts`, which only grows,
 * so the indices stay valid.
 */
#include "engine/scene/FontKeeper.h"

#include "engine/ThreadPool.h"
#include "foundation/Log.h"

#include <QFontMetricsF>
#include <QMetaProperty>
#include <QQuickItem>

#include <algorithm>
#include <cstring>
#include <utility>

namespace plinkary {

namespace {

/// A few screens' worth: what the game shows uses fewer, and fitted texts take sizes that are not kept.
constexpr std::size_t mostFonts = 160;
/// Fewer than are held, so that a start still learns new kinds once it has made all the remembered ones.
constexpr std::size_t mostRemembered = 96;
/// In one frame, and about what one costs: a few at a time keep the frames that make them short.
constexpr int mostAFrame = 4;
constexpr std::chrono::microseconds oneEngine{500};

// Compared by name with an item's base classes. The index here is also the index in `_textTypes`,
// so the two arrays need the same length.
constexpr std::array<const char*, 3> textClasses{"QQuickText", "QQuickTextInput", "QQuickTextEdit"};

} // namespace

const FontKeeper::TextType* FontKeeper::TextTypeOf(const QMetaObject* type) {
    for (const TextType& known : _textTypes) {
        if (known.type && type->inherits(known.type)) {
            return &known;
        }
    }
    // With the three classes known, an item that matched none of them is no text, which spares it
    // the name comparisons below.
    if (std::ranges::all_of(_textTypes, [](const TextType& known) { return known.type != nullptr; })) {
        return nullptr;
    }
    // A type declared in QML has a meta-object of its own above Qt's class, so the bases are
    // walked too. The matching base is stored, not the item's type, so that other types derived
    // from it match by `inherits`.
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

// `used` only ever turns from false to true: a font made ahead counts as used once a text of its
// kind is kept.
bool FontKeeper::Hold(const FontKind& kind, const QFont& font, bool used) {
    if (const auto found = _held.find(kind); found != _held.end()) {
        found->second.used = found->second.used || used;
        return false;
    }
    if (_fonts.size() >= mostFonts) {
        return false;
    }
    // The size is taken before the push, so it is the index that the font gets: 0 for the first.
    _held.emplace(kind, Held{_fonts.size(), used});
    _fonts.push_back(font);
    return true;
}

std::size_t FontKeeper::Expect(const std::vector<FontKind>& kinds) {
    // Kinds already made still count, as `_expected` never shrinks. With 90 taken before and 10
    // offered, the first 6 are taken.
    const std::size_t room = mostRemembered - std::min(_expected.size(), mostRemembered);
    const std::size_t taken = std::min(kinds.size(), room);
    _expected.insert(_expected.end(), kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(taken));
    return taken;
}

void FontKeeper::MakeExpected(std::chrono::microseconds time) {
    const auto start = std::chrono::steady_clock::now();
    for (int made = 0; IsExpecting() && made < mostAFrame;) {
        const FontKind& kind = _expected[_next++];
        const QFont font = FontOf(kind);
        // A refused kind costs no engine, so it counts neither towards the frame's number nor its
        // time.
        if (!Hold(kind, font, false)) {
            continue;
        }
        // What laying out a text of that kind would do first; the engine then stays with the held font.
        static_cast<void>(QFontMetricsF(_fonts.back()).height());
        ++made;
        // Stops when one more would probably overrun. Of 2000 microseconds, 1600 spent gives 2100
        // and ends the loop, while 1500 gives exactly 2000 and goes on.
        if (std::chrono::steady_clock::now() - start + oneEngine > time) {
            break;
        }
    }
}

std::vector<RememberedFont> FontKeeper::KindsToRemember() const {
    // Sorted by index, because the map runs in the order of the kinds and not in the order in
    // which they were first held.
    std::vector<const FontKind*> used(_fonts.size());
    for (const auto& [kind, entry] : _held) {
        if (entry.used) {
            used[entry.order] = &kind;
        }
    }
    std::vector<RememberedFont> fonts;
    const auto add = [&fonts](const RememberedFont& font) {
        if (fonts.size() < mostRemembered && FontMemory::CanHold(font) &&
            std::ranges::find(fonts, font.kind, &RememberedFont::kind) == fonts.end()) {
            fonts.push_back(font);
        }
    };
    for (const FontKind* kind : used) {
        if (kind) {
            add({*kind, 0});
        }
    }
    // Ages come from `_recalled`, the list as read at this start, so calling this several times
    // still adds one start only. An entry at 4 becomes 5, which `CanHold` refuses, and so drops
    // out.
    for (const RememberedFont& earlier : _recalled ? *_recalled : std::vector<RememberedFont>{}) {
        add({earlier.kind, earlier.startsUnused + 1});
    }
    return fonts;
}

void FontKeeper::Recall(const std::filesystem::path& file) {
    if (_recalled || _reading) {
        return;
    }
    _reading = true;
    auto read = std::make_shared<std::vector<RememberedFont>>();
    Callback<> done(&_lifetime, [this, read] {
        _reading = false;
        // A pause may have read it first.
        if (!_recalled) {
            // Copied first, since the move on the next line empties `*read`.
            _remembered = *read;
            _recalled = std::move(*read);
        }
        ExpectRecalled();
    });
    ThreadPool::Run([read, file] { *read = FontMemory::Read(file); }, std::move(done));
}

void FontKeeper::MakeRecalledAhead() {
    _makesRecalled = true;
    ExpectRecalled();
}

void FontKeeper::ExpectRecalled() {
    // The exchange runs only when both conditions are met, so a call that comes too early does not
    // use up the one time that the list is queued.
    if (!_makesRecalled || !_recalled || std::exchange(_expectedRecalled, true)) {
        return;
    }
    std::vector<FontKind> kinds;
    for (const RememberedFont& font : *_recalled) {
        kinds.push_back(font.kind);
    }
    if (const std::size_t queued = Expect(kinds)) {
        Log::Info("Making {} kinds of font that earlier starts' texts used, in the frames' spare time", queued);
    }
}

void FontKeeper::Remember(const std::filesystem::path& file) {
    if (!_recalled) {
        _remembered = FontMemory::Read(file);
        _recalled = _remembered;
    }
    std::vector<RememberedFont> fonts = KindsToRemember();
    // The order does not matter, but the ages do: the same kinds met in another order cause no
    // write, a changed `startsUnused` does.
    if (std::ranges::is_permutation(fonts, _remembered)) {
        return;
    }
    FontMemory::WriteAside(file, fonts);
    _remembered = std::move(fonts);
}

} // namespace plinkary
