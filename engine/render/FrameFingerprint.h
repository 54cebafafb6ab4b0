#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

/// A 64-bit digest of everything a frame shows (camera, colours, every
/// item's geometry, text and clip): two frames with the same fingerprint
/// draw the same picture, so a window can skip drawing an unchanged frame.
/// Reads the frame once, without allocating.
uint64_t fingerprint(const RenderFrame& frame);
/// The same, keeping each item's fingerprint in `looks` (reused, so that a
/// window comparing items with the last picture hashes them only once).
uint64_t fingerprint(const RenderFrame& frame, std::vector<uint64_t>& looks);
/// The same for one item: its geometry or text, colours and clip.
uint64_t fingerprint(const DrawItem& item);

}  // namespace engine
