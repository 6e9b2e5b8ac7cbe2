#pragma once

namespace plinkary {

/// A window's size in the points of a phone.
struct WindowSize {
    int width = 390;
    int height = 844;
};

} // namespace plinkary
