/*
 * Follows the connection state from launch through a loss of network to a network that answers
 * with a page of its own, and checks both the current state and the list of reported changes.
 */
#include "app/OnlineServices.h"
#include "backend/connectivity/ConnectionVerifier.h"
#include "engine/device/Device.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using ConnectivityTest = GameTest;

TEST_F(ConnectivityTest, ANetworkCountsOnlyOnceItLeadsToOurServer) {
    Launch();
    Owner owner;
    std::vector<ConnectionState> reports;
    // Connected before Boot, so that the first ONLINE is caught.
    ConnectionVerifier::ConnectionStateChanged().Connect(&owner,
                                                         [&](ConnectionState state) { reports.push_back(state); });
    Boot();
    EXPECT_TRUE(ConnectionVerifier::IsConnected());

    Device::Get().SetOnline(false);
    EXPECT_FALSE(ConnectionVerifier::IsConnected());
    // The page comes with status 200, so the verifier has to judge by the body.
    OnlineServices::Get().Faults().Answer("reachability", 200, "Welcome to the hotel's network", 2);
    Device::Get().SetOnline(true);
    Wait(3s);
    EXPECT_FALSE(ConnectionVerifier::IsConnected());
    WaitFor("the verifier to get through", ConnectionVerifier::IsConnected);

    using enum ConnectionState;
    EXPECT_THAT(reports, testing::ElementsAre(ONLINE, OFFLINE, ONLINE));
}

} // namespace
} // namespace plinkary
