#pragma once

#include "engine/net/HttpClient.h"
#include "engine/routines/Routine.h"

/// Runs routines, delayed actions and simple requests for plain code. It lasts through scene changes and reboots.
namespace plinkary::Runner {

/// Any other call does this too, when it comes first.
void InitRunner();

/// A routine that is a member function of an `Owner` still ends with that object.
RoutineHandle StartCoroutine(Routine routine);
RoutineHandle StartCoroutine(std::function<Routine()> lambda);
void StopCoroutine(const RoutineHandle& handle);

/// Queues `function`, from any thread, for the end of a frame. What it queues in turn runs in the same pass.
void CallOnMainThread(Callback<> function);

/// Calls `action` after `delay` of game time; at once when the delay is not positive.
void RunAction(Seconds delay, Callback<> action);

/// A GET that reports every outcome, with the address that was asked for.
void SendRequest(const std::string& url, Callback<const std::string&, const HttpResponse&> callback);
/// A GET through the response cache. An empty address sends nothing and never calls back.
void SendRequestCached(const std::string& url, HttpCallback callback);

} // namespace plinkary::Runner
