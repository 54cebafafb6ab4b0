#pragma once

#include "engine/render/RenderFrame.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

/// Whether `item` paints every pixel of `area` in an opaque colour, so that
/// nothing drawn before it can show there (a full-screen ad over a battle):
/// a canvas-space rectangle of opaque corners, as two triangles sharing a
/// diagonal, over the whole area and not clipped inside it.
bool coversOpaquely(const DrawItem& item, const SoftwareRaster::Clip& area);

}  // namespace engine
