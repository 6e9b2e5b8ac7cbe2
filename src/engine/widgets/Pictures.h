#pragma once

#include "foundation/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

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

    std::map<std::string, Registered> _registered;
    int _lastRevision = 0;
};

} // namespace plinkary
