/*
 * Tells whether one item alone hides an area: a canvas quad of four opaque vertices and two
 * triangles that form an upright box around it. Every test that fails answers false, so an odd but
 * covering shape is merely not recognised.
 */
#include "engine/render/OpaqueCover.h"

#include <algorithm>

namespace engine {
namespace {

/// The corner of the quad that triangle `t` (of indices `i`) leaves out.
int leftOut(const std::vector<uint32_t>& i, size_t t) {
    // Each index sets one bit: 0, 1, 2 give 0b0111, so 3 is left out. A repeated index sets too
    // few bits and gives -1, as does one above 3.
    int used = 0;
    for (size_t k = 0; k < 3; ++k) {
        if (i[t * 3 + k] > 3) return -1;
        used |= 1 << i[t * 3 + k];
    }
    return used == 0b1110 ? 0 : used == 0b1101 ? 1 : used == 0b1011 ? 2 : used == 0b0111 ? 3 : -1;
}

}  // namespace

bool coversOpaquely(const DrawItem& item, const SoftwareRaster::Clip& area) {
    const MeshItem& mesh = item.mesh;
    if (item.isText || item.space != Space::Canvas || mesh.vertices.size() != 4 || mesh.indices.size() != 6)
        return false;
    // A clip width of zero or less is taken as no clip; otherwise the clip must contain the whole
    // area.
    if (item.clipW > 0 && (item.clipX > area.x0 || item.clipY > area.y0 ||
                           item.clipX + item.clipW < area.x1 || item.clipY + item.clipH < area.y1))
        return false;
    float x0 = mesh.vertices[0].position.x, x1 = x0, y0 = mesh.vertices[0].position.y, y1 = y0;
    for (const Vertex& v : mesh.vertices) {
        if (v.color.a != 255) return false;
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    for (const Vertex& v : mesh.vertices)  // every vertex a corner of the box
        if ((v.position.x != x0 && v.position.x != x1) || (v.position.y != y0 && v.position.y != y1))
            return false;
    // The two triangles tile the box when they leave out opposite corners.
    const int a = leftOut(mesh.indices, 0), b = leftOut(mesh.indices, 1);
    if (a < 0 || b < 0 || a == b) return false;
    const Vec2 p = mesh.vertices[static_cast<size_t>(a)].position,
               q = mesh.vertices[static_cast<size_t>(b)].position;
    // Corners sharing an x or y are neighbours, or the box is flat. Triangles 0,1,2 and 0,2,3
    // leave out 3 and 1, which lie opposite in a quad numbered around its edge.
    if (p.x == q.x || p.y == q.y) return false;
    return x0 <= static_cast<float>(area.x0) && y0 <= static_cast<float>(area.y0) &&
           x1 >= static_cast<float>(area.x1) && y1 >= static_cast<float>(area.y1);
}

}  // namespace engine
