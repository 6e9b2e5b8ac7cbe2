#pragma once

#include <string>

namespace plinkary {

/// The names of the layers, from the back to the front.
namespace Layers {

/// Behind the scenes' own content, such as the loading bar.
inline constexpr char Background[] = "Background";
inline constexpr char Screens[] = "Screens";
/// Bars that stay above the screens. They get no back key.
inline constexpr char Navigation[] = "Navigation";
inline constexpr char Dialogs[] = "Dialogs";
inline constexpr char Toasts[] = "Toasts";
/// The console and other tools that lie above the game.
inline constexpr char Overlay[] = "Overlay";

} // namespace Layers

/// One layer of UIs and its place in the drawing order. Scenes are drawn at 0, 0.
struct LayerRegistry {
    std::string name;
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Identifies the layer's canvas: registrations with the same hash share one.
    int HashCode() const { return CombineHashCodes(sortingLayer, sortingOrder); }
    static int CombineHashCodes(int first, int second) {
        return static_cast<int>(static_cast<unsigned>(first) * 9u) ^ second;
    }
};

} // namespace plinkary
