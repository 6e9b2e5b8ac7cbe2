/*
 * Checks which addresses Device agrees to open: the decision rests on the scheme, and an empty
 * string, a bare path or an option-like word is refused.
 */
#include "engine/device/Device.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(DeviceTest, OpensOnlyWebMailAndStoreAddresses) {
    Device device;
    for (const char* url : {"https://example.invalid/a?b=c", "mailto:help@example.invalid", "market://details?id=x"}) {
        EXPECT_TRUE(device.OpenUrl(url)) << url;
    }
    for (const char* url : {"", "/bin/sh", "file:///etc/passwd", "javascript:alert(1)", "--help", "smb://host/share"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
}

} // namespace
} // namespace plinkary
