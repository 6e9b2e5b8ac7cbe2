#pragma once

#include "core/events/GameEventManager.h"
#include "core/jobs/CoroutineJob.h"
#include "core/jobs/ThreadJob.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <memory>

namespace plinkary {

class CloudTimeManager;
class GameData;

/// Runs the job framework's groups by hand; each step says in the log what it does.
class TestJob final : public Component {
public:
    class TestCoroutineJob final : public CoroutineJob {
        Routine ExecuteCoroutine() override;
    };
    class CoroutineJob3 final : public CoroutineJob {
        Routine ExecuteCoroutine() override;
    };
    class ThreadJob4 final : public ThreadJob {
        void ExecuteThread() override;
    };
    class JobFromFactory final : public Job {
    public:
        JobFromFactory(std::string arg1, std::string arg2) : _arg1(std::move(arg1)), _arg2(std::move(arg2)) {}

    private:
        void Execute() override;

        std::string _arg1;
        std::string _arg2;
    };

    void JobV2_TestSequenceGroupJob();
    void JobV2_TestGroupJob();
    void JobV2_TestAllJob();

private:
    void Watch(const std::shared_ptr<Job>& group);
};

/// Counts a timer of the anchored clock down to the next midnight, in the log, once a frame.
class TimerUnitTest final : public Component {
public:
    void Run();

private:
    Routine Watch();

    std::shared_ptr<CloudTimeManager> _cloudManager;
};

/// Reads a record of the install's saved data.
class MainAssetTest final : public Component {
public:
    void TestLoadConfig();

private:
    Inject<GameData> _gameData{this};
};

/// Shows in the log which handlers of the event bus hear what, as they listen and stop.
class MainTestGameEvent final : public Component {
public:
    void Run();

private:
    Inject<GameEventManager> _gameEvent{this};
};

/// Pops its node from nothing to full size.
class TestTween final : public Component {
public:
    float overshoot = 0.7F;

    void Run();

private:
    Tween _tweener;
};

} // namespace plinkary
