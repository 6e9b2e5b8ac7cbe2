/*
 * Checks that a callback stops working once its owner is gone, and that a signal copes with
 * listeners that change or destroy it during an emit. Ear, the owner in these tests, appends to a
 * list when called, the value in Hear and 0 in Nod, so the list shows which method ran and how
 * often.
 */
#include "foundation/Signal.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

struct Ear : Owner {
    void Hear(int value) { heard.push_back(value); }
    void Nod() { heard.push_back(0); }
    std::vector<int> heard;
};

TEST(Callback, EndsWithItsOwner) {
    auto owner = std::make_unique<Ear>();
    const Handle<Ear> handle = owner.get();
    const Callback<int> hear{owner.get(), &Ear::Hear};
    hear(1);
    // A method without a parameter fits as well: the 2 is dropped and Nod adds its 0.
    Callback<int>{owner.get(), &Ear::Nod}(2);
    EXPECT_THAT(handle->heard, ElementsAre(1, 0));

    owner.reset();
    // The late call is ignored without an error, whereas using the handle below throws.
    hear(3);
    EXPECT_FALSE(hear);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Nod(), std::logic_error);
}

TEST(Callback, CapturesNeedAnOwner) {
    int count = 0;
    auto capturing = [&count] { ++count; };
    auto plain = [] {};
    static_assert(!std::is_convertible_v<decltype(capturing), Callback<>>);
    static_assert(std::is_convertible_v<decltype(plain), Callback<>>);
    Callback<>::Unowned(capturing)();
    EXPECT_EQ(count, 1);
}

TEST(Signal, ToleratesChangesWhileFiring) {
    // Held by pointer so that the first listener can destroy the signal inside Emit.
    auto signal = std::make_unique<Signal<int>>();
    Ear first, disconnected, late, last;
    auto destroyed = std::make_unique<Ear>();
    signal->Connect(&first, [&] {
        signal->Disconnect(&disconnected);
        signal->Connect(&late, &Ear::Hear);
        destroyed.reset();
        signal.reset();
        throw std::runtime_error("careless listener");
    });
    signal->Connect(&disconnected, &Ear::Hear);
    signal->Connect(destroyed.get(), &Ear::Hear);
    signal->Connect(&last, &Ear::Hear);
    // Ends this one connection only, so the same owner still gets 7 through Hear.
    signal->Connect(&last, &Ear::Nod).Disconnect();

    signal->Emit(7);

    EXPECT_THAT(disconnected.heard, ElementsAre());
    EXPECT_THAT(late.heard, ElementsAre());
    EXPECT_THAT(last.heard, ElementsAre(7));
    EXPECT_TRUE(TestLog::TakeException("careless listener"));
}

} // namespace
} // namespace plinkary
