#pragma once

#include "foundation/Signal.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

class QImage;
class QSize;

namespace plinkary {

/// Finds the picture behind an id: one registered while the game runs, a file `images/<id>.svg|png|jpg` of the
/// read-only data, or an emoji.
class Pictures : public Owner {
public:
    static Pictures& Get();

    /// Whether the bytes are a PNG, a JPEG or an SVG that refers to nothing outside itself.
    static bool IsPicture(std::string_view bytes);
    /// Makes a downloaded picture known under `id`. False when the bytes are no such picture.
    bool Register(const std::string& id, std::string_view bytes);
    void Unregister(const std::string& id);
    bool Exists(const std::string& id) const;

    /// The picture scaled to fit inside `box`, or to cover it; null for an unknown id.
    QImage Load(const std::string& id, const QSize& box, bool cover) const;
    /// Changes whenever the picture behind `id` does.
    int RevisionOf(const std::string& id) const;

    Signal<> onChanged;

private:
    struct Registered {
        std::shared_ptr<const QImage> image;
        int revision = 0;
    };
    /// The id, the box's width and height, and whether it covers the box.
    using DrawnKey = std::tuple<std::string, int, int, bool>;

    QImage Draw(const std::string& id, const QSize& box, bool cover) const;
    /// What the drawing depends on besides the id and the box, such as the file's size and time. Empty when the
    /// picture is not kept on disk.
    std::string SourceStamp(const std::string& id) const;

    std::map<std::string, Registered> _registered;
    int _lastRevision = 0;

    /// Files and emoji look the same for the whole run, and drawing one is dear: an icon is often shown at one size in
    /// several tints, each a picture of its own to Qt. The oldest go first.
    mutable std::map<DrawnKey, std::shared_ptr<const QImage>> _drawn;
    mutable std::deque<DrawnKey> _drawnOrder;
    mutable std::int64_t _drawnBytes = 0;
    /// Qt may ask for pictures from its loader thread.
    mutable std::mutex _drawnMutex;
    mutable std::string _emojiFontStamp;
    mutable bool _keptLimited = false;
};

} // namespace plinkary
