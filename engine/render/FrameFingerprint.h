#pragma once

#include <cstdint>

#include "engine/render/RenderFrame.h"

namespace engine {

/// A 64-bit digest of everything a frame shows (camera, colours, every
/// item's geometry, text and clip): two frames with the same fingerprint
/// draw the same picture, so a window can skip drawing an unchanged frame.
/// Reads the frame once, without allocating.
uint64_t fingerprint(const RenderFrame& frame);
/// The same for one item: its geometry or text, colours and clip.
uint64_t fingerprint(const DrawItem& item);

}  // namespace engine
