#pragma once

/// The transitions that a registration or `UIBuilder::SetAnim` can name.
namespace plinkary::Transitions {

inline constexpr char None[] = "None";
inline constexpr char ScreenIn[] = "ScreenIn";
inline constexpr char ScreenOut[] = "ScreenOut";
inline constexpr char DialogIn[] = "DialogIn";
inline constexpr char DialogOut[] = "DialogOut";
inline constexpr char FadeIn[] = "FadeIn";
inline constexpr char FadeOut[] = "FadeOut";
inline constexpr char SlideInFromRight[] = "SlideInFromRight";
inline constexpr char SlideOutToRight[] = "SlideOutToRight";

} // namespace plinkary::Transitions
