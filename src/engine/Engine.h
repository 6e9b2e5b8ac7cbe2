#pragma once

#include "engine/Time.h"
#include "foundation/Signal.h"
#include "foundation/TypeName.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace plinkary {

class ContainerRoot;
class Node;
class NodeStore;
class SceneManager;
class Scheduler;
class Templates;

/// The frame loop and everything that lives as long as the process. There is one at a time; a test makes its own.
///
/// A frame: posted functions, `onFrameStart`, Start, Update, routines, `onAnimate`, LateUpdate, end-of-frame
/// routines, OnEndOfFrame, `onFrameEnd`, then destruction and scene changes.
class Engine final {
public:
    /// Uses the existing Qt application, or starts an offscreen one.
    Engine();
    ~Engine();

    static Engine& Get();
    static Engine* TryGet();

    /// Lets `elapsed` real time pass and, unless the app is suspended, runs one frame.
    void Step(Seconds elapsed);

    /// Both ignore a repeat, so components always hear a pause before a resume.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return _suspended; }

    /// Asks whoever drives the frames to stop. Components hear of it when the engine is destroyed.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// What is left of this frame's time for work that can wait for the next frame: making the later parts of large
    /// screens, new rows of lists. Zero once the frame has used its share.
    std::chrono::microseconds FrameTimeLeft() const;
    /// Raises this frame's share to `share`: for work that someone waits for, as a hurried copy (`LaterCopy::Hurry`),
    /// or for a frame in which nothing that moves can show the difference, as a screen made while a cover hides it or
    /// before it fades in from nothing.
    void WidenFrameShare(std::chrono::microseconds share) { _frameShare = std::max(_frameShare, share); }
    /// Whether the last frame's own work used up the usual share, so that it gave work that can wait a sliver only,
    /// however widened: those who count on its time may give that work a frame more.
    bool HadNoSpareTime() const { return _noSpareTime; }

    /// Once the start is over: the kinds of font that earlier starts' texts used are made in the frames' spare time, a
    /// few a frame, and held, so that this start's screens find their engines made. A first launch has none to make.
    void MakeRememberedFontsAhead();

    /// Runs `function` on the main thread at the start of the next frame. Callable from any thread.
    void Post(Callback<> function);

    /// Marks real work (a request, a worker thread) as under way until the last copy of the token is dropped, which
    /// wakes the main thread's event loop. A virtual clock stands still meanwhile.
    [[nodiscard]] std::shared_ptr<void> BeginRealWork();
    bool HasRealWork() const { return *_realWork > 0; }

    /// The root of all nodes: 1080 units wide and as high as the window's shape makes it.
    Node& Canvas();
    SceneManager& Scenes() { return *_scenes; }

    Signal<> onFrameStart;
    Signal<> onAnimate;
    Signal<> onFrameEnd;
    Signal<bool> onPause;
    Signal<> onQuit;

    FrameClock clock;

    // The engine's own parts; game code has no need of them.
    Scheduler& GetScheduler() { return *_scheduler; }
    NodeStore& GetNodes() { return *_nodes; }
    Templates& GetTemplates() { return *_templates; }
    ContainerRoot& GetContainers() { return *_containers; }

private:
    template <class T>
    friend T& ProcessWide();

    void* FindOrMake(TypeKey key, std::shared_ptr<void> (*make)());
    void RunPosted();
    void SetPaused(bool paused);
    /// For the next start, when the game may end: at a pause, since a phone ends a paused game unasked, and at the end.
    void RememberFonts();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ContainerRoot> _containers;
    std::unique_ptr<Templates> _templates;
    std::unique_ptr<NodeStore> _nodes;
    std::unique_ptr<SceneManager> _scenes;

    std::unordered_map<TypeKey, void*> _processWideByType;
    std::vector<std::pair<TypeKey, std::shared_ptr<void>>> _processWide;

    std::mutex _postedMutex;
    std::vector<Callback<>> _posted;
    /// Tokens out. Shared with them, as a worker may drop one after the engine has gone.
    std::shared_ptr<std::atomic<int>> _realWork = std::make_shared<std::atomic<int>>(0);
    std::chrono::steady_clock::time_point _frameStart;
    std::chrono::microseconds _frameShare{};
    bool _noSpareTime = false;
    bool _suspended = false;
    bool _justResumed = false;
    bool _quitRequested = false;
};

/// The one `T` of this process, made at first use. It survives reboots and ends with the engine, so unlike a static
/// it starts fresh in every test. Main thread only.
template <class T>
T& ProcessWide() {
    const auto make = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); };
    return *static_cast<T*>(Engine::Get().FindOrMake(KeyOf<T>(), make));
}

} // namespace plinkary
