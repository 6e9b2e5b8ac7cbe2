#pragma once

#include "engine/scene/FontMemory.h"

#include <QFont>

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QMetaObject;
class QQuickItem;

namespace plinkary {

/// Holds one font of each kind that the texts of a deleted copy used. Qt drops a font's engine, with its glyphs, soon
/// after no text holds it, and making one again costs about a millisecond, a screen several of them each time it was
/// shown anew.
///
/// It also remembers the kinds in a file for later starts, and makes ahead those that an earlier start's texts used, in
/// the frames' spare time, so that the screens of this start find their engines made.
class FontKeeper {
public:
    /// The item's own font, if it is a text.
    void Keep(const QQuickItem& item);
    std::size_t Size() const { return _fonts.size(); }
    /// Whether a font of that kind is held.
    bool Holds(const FontKind& kind) const { return _held.contains(kind); }

    /// Kinds to make ahead, in order, as many as a later start would remember. Those already held are passed over.
    void Expect(const std::vector<FontKind>& kinds);
    bool IsExpecting() const { return _next < _expected.size(); }
    /// Makes the next expected kind and then more, while `time` lasts: a frame that has no time left still makes one,
    /// so that they come on a slow phone too.
    void MakeExpected(std::chrono::microseconds time);

    /// What a later start should make ahead: the kinds that this start's texts used, then those it only expected.
    std::vector<FontKind> KindsToRemember() const;

    /// Expects what the file lists, once; how many kinds that was.
    std::size_t Recall(const std::filesystem::path& file);
    /// Writes the kinds to remember into the file, from a worker, when they differ from what it holds.
    void Remember(const std::filesystem::path& file);

private:
    struct Held {
        std::size_t order = 0;
        bool used = false;
    };

    struct TextType {
        const QMetaObject* type = nullptr;
        int fontProperty = -1;
    };

    /// False when the kind was held already, or no more may be.
    bool Hold(const FontKind& kind, const QFont& font, bool used);
    const TextType* TextTypeOf(const QMetaObject* type);

    std::map<FontKind, Held> _held;
    std::vector<QFont> _fonts;
    std::vector<FontKind> _expected;
    std::size_t _next = 0;
    /// What the file holds, once it has been read.
    std::optional<std::set<FontKind>> _remembered;
    /// Qt's Text, TextInput and TextEdit, each once it has been met.
    std::array<TextType, 3> _textTypes{};
};

} // namespace plinkary
