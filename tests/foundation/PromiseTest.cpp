/*
 * Checks promises without an event loop: callbacks have run by the time Resolve returns, or at
 * once when attached to a settled promise, so each result can be compared straight away.
 */
#include "foundation/Promise.h"

#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

TEST(Promise, ChainsValuesAndPromisesAndKeepsItsFirstOutcome) {
    Owner owner;
    Promise<int> first;
    Promise<std::string> second;
    std::string result;
    first.Then(&owner, [&](int) { return second; })
        .Then(&owner, [](const std::string& text) { return text + "!"; })
        .Done({&owner, [&](const std::string& text) { result += text; }});

    first.Resolve(1);
    // The first step returned a promise that is still pending, so the chain waits for it.
    EXPECT_EQ(result, "");
    second.Resolve("hi");
    // A second outcome is ignored; otherwise the appended result would grow past "hi!".
    second.Resolve("again");
    EXPECT_EQ(result, "hi!");
}

TEST(Promise, AnErrorSkipsStepsUntilItIsCaught) {
    Owner owner;
    int result = 0;
    const auto failed =
        Promise<>::Resolved().Then(&owner, []() -> int { throw std::runtime_error("lost"); }).Then(&owner, [](int) {
            return 1;
        });
    failed.Catch(&owner, [] { return 2; }).Then(&owner, [&](int value) { result = value; });
    EXPECT_EQ(result, 2);

    // With no handler given, the rejection ends up in the log as an exception.
    failed.Done({});
    EXPECT_TRUE(TestLog::TakeException("lost"));
}

TEST(Promise, AStepEndsWithItsOwner) {
    auto owner = std::make_unique<Owner>();
    Promise<> reply;
    const auto next = reply.Then(owner.get(), [] { FAIL(); });
    owner.reset();
    reply.Resolve();
    // The step is dropped with its owner, so the promise it would have settled stays pending.
    EXPECT_TRUE(next.IsPending());
}

TEST(Promise, ASequenceWaitsForEachStepAndStopsAtARejection) {
    Owner owner;
    Promise<> slow;
    std::string trace;
    const auto step = [&](char name, Promise<> outcome) {
        return [&trace, name, outcome] {
            trace += name;
            return outcome;
        };
    };
    RunInSequence(&owner, {step('a', slow), step('b', Promise<>::Rejected(std::runtime_error("!"))), step('c', slow)})
        .Done({}, {&owner, [&](const std::exception& error) { trace += error.what(); }});
    EXPECT_EQ(trace, "a");
    slow.Resolve();
    // Step c leaves no mark although its promise is already resolved, because b was rejected
    // first.
    EXPECT_EQ(trace, "ab!");
}

} // namespace
} // namespace plinkary
