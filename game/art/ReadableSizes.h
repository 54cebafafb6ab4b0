#pragma once

namespace game::readable {

// On a 6.5-inch phone held sideways the 720-pixel canvas is about 360 dp
// high, so one canvas pixel is about half a dp. These are the least sizes
// that read and touch well there.

/// No text is drawn at a font size under this (about 11 dp).
inline constexpr float minFontSize = 22;
/// Every button answers presses over at least this width and height (about
/// 44 points, a fingertip), even when it is drawn smaller.
inline constexpr float minTouchSize = 88;

}  // namespace game::readable
