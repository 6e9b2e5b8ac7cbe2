#pragma once

#include "engine/scene/FontMemory.h"
#include "foundation/Owner.h"

#include <QFont>

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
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

    /// Kinds to make ahead, in order, as many as a later start would remember; how many were taken. Those already
    /// held are passed over.
    std::size_t Expect(const std::vector<FontKind>& kinds);
    bool IsExpecting() const { return _next < _expected.size(); }
    /// Makes the next expected kind and then more, while `time` lasts: a frame that has no time left still makes one,
    /// so that they come on a slow phone too.
    void MakeExpected(std::chrono::microseconds time);

    /// What a later start should make ahead: the kinds that this start's texts used, then those that the file listed
    /// and this start did not use, one start older, until they are forgotten.
    std::vector<RememberedFont> KindsToRemember() const;

    /// Reads the file on a worker, once.
    void Recall(const std::filesystem::path& file);
    /// Once the start is over: expects what the file lists, as soon as it has been read.
    void MakeRecalledAhead();
    /// Writes the kinds to remember into the file, from a worker, when they differ from what it holds. Reads the file
    /// first if that has not been done yet, so that its kinds still count.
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
    void ExpectRecalled();

    std::map<FontKind, Held> _held;
    std::vector<QFont> _fonts;
    std::vector<FontKind> _expected;
    std::size_t _next = 0;
    /// What the file held at this start, once it has been read.
    std::optional<std::vector<RememberedFont>> _recalled;
    bool _reading = false;
    bool _makesRecalled = false;
    bool _expectedRecalled = false;
    /// What the file holds now.
    std::vector<RememberedFont> _remembered;
    /// Qt's Text, TextInput and TextEdit, each once it has been met.
    std::array<TextType, 3> _textTypes{};
    Owner _lifetime;
};

} // namespace plinkary
