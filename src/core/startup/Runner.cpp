/*
 * Gives free functions a process-wide object on which to run routines, delayed actions and queued
 * callbacks. The first call that reaches Host() creates it, and its constructor connects the queue
 * to the end of the frame. HTTP requests bypass this object and go straight to the client.
 */
#include "core/startup/Runner.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ThreadPool.h"

#include <deque>

namespace plinkary {
namespace {

class RunnerHost final : public Object {
public:
    RunnerHost() {
        Log::Info("[Job] <color=#2e9947> InitRunner Start -----> {:g} s</color>", Time::RealtimeSinceStartup().count());
        Engine::Get().onFrameEnd.Connect(this, &RunnerHost::Drain);
    }

    void Enqueue(Callback<> function) { _functions.push_back(std::move(function)); }

private:
    void Drain() {
        // The queue is tested again after each call, so a function that keeps queuing itself would
        // keep this loop from ending.
        while (!_functions.empty()) {
            // Taken out before the call, because the function may push to the same deque while it
            // runs.
            const Callback<> function = std::move(_functions.front());
            _functions.pop_front();
            function();
        }
    }

    std::deque<Callback<>> _functions;
};

RunnerHost& Host() {
    return ProcessWide<RunnerHost>();
}

} // namespace

void Runner::InitRunner() {
    Host();
}

RoutineHandle Runner::StartCoroutine(Routine routine) {
    return Host().StartCoroutine(std::move(routine));
}

RoutineHandle Runner::StartCoroutine(std::function<Routine()> lambda) {
    return Host().StartCoroutine(std::move(lambda));
}

void Runner::StopCoroutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Runner::CallOnMainThread(Callback<> function) {
    if (function.GetOwner() == Lifetime()) {
        throw std::invalid_argument("Function can not be null");
    }
    // Even on the main thread the function is queued, not called, so it runs only after this call
    // has returned.
    if (ThreadPool::IsMainThread()) {
        Host().Enqueue(std::move(function));
    } else {
        // The deque has no lock, so another thread leaves the push to a callback posted through
        // the engine.
        Engine::Get().Post(Callback<>::Unowned([function = std::move(function)] { Host().Enqueue(function); }));
    }
}

void Runner::RunAction(Seconds delay, Callback<> action) {
    if (delay > Seconds::zero()) {
        Host().After(delay, std::move(action));
    } else {
        action();
    }
}

void Runner::SendRequest(const std::string& url, Callback<const std::string&, const HttpResponse&> callback) {
    // The address and the callback are captured by value, since the caller's reference may be gone
    // when the response arrives.
    HttpClient::Get().Send({.url = url}, HttpCallback::Unowned([url, callback](const HttpResponse& response) {
                               callback(url, response);
                           }));
}

void Runner::SendRequestCached(const std::string& url, HttpCallback callback) {
    if (!url.empty()) {
        HttpClient::Get().Send({.url = url}, std::move(callback), {.useCache = true});
    }
}

} // namespace plinkary
