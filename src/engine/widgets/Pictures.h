#pragma once

#include "foundation/Callback.h"
#include "foundation/Signal.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

class QImage;
class QSize;
class QString;

namespace plinkary {

/// What drawing a picture needs, apart from the game: Qt draws large pictures on a thread of its own, so each drawing
/// holds the store until it is done, and one asked for once the game has ended finds none. Its locks guard all of it.
class PictureStore {
public:
    PictureStore(std::filesystem::path readOnlyData, std::filesystem::path persistentData);

    /// The picture scaled to fit inside `box`, or to cover it; null for an unknown id.
    QImage Load(const std::string& id, const QSize& box, bool cover) const;
    /// Whether `Load` would give it without drawing: registered, drawn already, kept on disk, or unknown.
    bool IsAtHand(const std::string& id, const QSize& box, bool cover) const;
    bool Exists(const std::string& id) const;
    int RevisionOf(const std::string& id) const;
    void Register(const std::string& id, QImage image);
    /// False when nothing was registered under the id.
    bool Unregister(const std::string& id);
    /// Forgets the drawn pictures kept on disk, which only save drawing them again.
    void DropKept() const;

private:
    struct Registered {
        std::shared_ptr<const QImage> image;
        int revision = 0;
    };
    /// The id, the box's width and height, and whether it covers the box.
    using DrawnKey = std::tuple<std::string, int, int, bool>;

    QString FileOf(const std::string& id) const;
    std::filesystem::path KeptFile(const std::string& key) const;
    /// Writes a drawn picture into the folder of kept ones, off the main thread.
    void Keep(std::filesystem::path file, std::string key, QImage image) const;
    QImage Draw(const std::string& id, const QSize& box, bool cover) const;
    std::string KeptKey(const std::string& stamp, const std::string& id, const QSize& box, bool cover) const;
    /// What the drawing depends on besides the id and the box, such as the file's size and time. Empty when the
    /// picture is not kept on disk.
    std::string SourceStamp(const std::string& id) const;
    std::string StampOf(const std::string& id) const;
    std::shared_ptr<const QImage> FindRegistered(const std::string& id) const;

    const std::filesystem::path _readOnlyData;
    const std::filesystem::path _persistentData;

    std::map<std::string, Registered> _registered;
    int _lastRevision = 0;
    mutable std::mutex _registeredMutex;

    /// Files and emoji look the same for the whole run, and drawing one is dear: an icon is often shown at one size in
    /// several tints, each a picture of its own to Qt. The oldest go first.
    mutable std::map<DrawnKey, std::shared_ptr<const QImage>> _drawn;
    mutable std::deque<DrawnKey> _drawnOrder;
    mutable std::int64_t _drawnBytes = 0;
    mutable std::mutex _drawnMutex;
    mutable std::string _emojiFontStamp;
    /// The sources do not change while the game runs, and finding a file's stamp asks the disk several times.
    mutable std::map<std::string, std::string> _stamps;
    mutable bool _keptLimited = false;
};

/// Finds the picture behind an id: one registered while the game runs, a file `images/<id>.svg|png|jpg` of the
/// read-only data, or an emoji.
class Pictures : public Owner {
public:
    static Pictures& Get();
    Pictures();

    /// Whether the bytes are a PNG, a JPEG or an SVG that refers to nothing outside itself.
    static bool IsPicture(std::string_view bytes);
    /// Makes a downloaded picture known under `id`. False when the bytes are no such picture.
    bool Register(const std::string& id, std::string_view bytes);
    /// The same, decoded on a worker, since a large picture takes longer than a frame; `done` hears on the main thread
    /// whether the id has a picture. One registered under the id meanwhile stays.
    void RegisterInBackground(const std::string& id, std::string bytes, Callback<bool> done);
    void Unregister(const std::string& id);
    bool Exists(const std::string& id) const { return _store->Exists(id); }

    /// The picture scaled to fit inside `box`, or to cover it; null for an unknown id.
    QImage Load(const std::string& id, const QSize& box, bool cover) const;
    bool IsAtHand(const std::string& id, const QSize& box, bool cover) const {
        return _store->IsAtHand(id, box, cover);
    }
    /// Changes whenever the picture behind `id` does.
    int RevisionOf(const std::string& id) const { return _store->RevisionOf(id); }
    /// For a drawer on another thread, which holds the store only while it draws.
    std::weak_ptr<const PictureStore> Store() const { return _store; }

    Signal<> onChanged;

private:
    /// The disk is full: what is kept of drawn pictures makes room for the game's own files.
    void GiveWayToSaves();

    std::shared_ptr<PictureStore> _store;
};

} // namespace plinkary
