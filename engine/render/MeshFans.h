#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

/// The vertex at corner `corner` (0..2) of triangle `triangle` of a mesh,
/// indexed or not; past the vertex list for a broken index.
inline uint32_t cornerOf(const MeshItem& mesh, size_t triangle, size_t corner) {
    const size_t at = triangle * 3 + corner;
    return mesh.indices.empty() ? static_cast<uint32_t>(at) : mesh.indices[at];
}

/// How many triangles from `first` on form a closed fan, the way shapes and
/// panels are tessellated: each round the first one's first corner (the
/// centre), starting where the one before ended, the last ending where the
/// first began. 0 when the triangles there form none; corners are compared
/// by position, so both indexed and plain triangle lists are read.
size_t closedFanLength(const MeshItem& mesh, size_t first);

/// Whether a fan's ring (its triangles' second corners, in order, canvas
/// pixels) goes once round `centre`, turning one way: a convex polygon the
/// fan's triangles tile exactly.
bool convexAround(Vec2 centre, const std::vector<Vertex>& ring);

}  // namespace engine
