/*
 * Recognises triangle fans in a mesh and checks that a fan's ring is convex about its centre. Both
 * work on positions alone, read through the indices when there are any.
 */
#include "engine/render/MeshFans.h"

namespace engine {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

size_t closedFanLength(const MeshItem& mesh, size_t first) {
    const size_t triangles = (mesh.indices.empty() ? mesh.vertices.size() : mesh.indices.size()) / 3;
    const auto& v = mesh.vertices;
    auto position = [&](size_t triangle, size_t corner) -> const Vec2* {
        const uint32_t i = cornerOf(mesh, triangle, corner);
        return i < v.size() ? &v[i].position : nullptr;
    };
    const Vec2* centre = position(first, 0);
    const Vec2* start = position(first, 1);
    if (!centre || !start || !position(first, 2)) return 0;
    size_t count = 1;
    for (; first + count < triangles; ++count) {
        const size_t t = first + count;
        const Vec2 *c = position(t, 0), *a = position(t, 1), *b = position(t, 2);
        // The triangle before has already been checked, so its last corner is not null.
        if (!c || !a || !b || !(*c == *centre) || !(*a == *position(t - 1, 2))) break;
    }
    // Triangles (c,p0,p1), (c,p1,p2), (c,p2,p0) count 3 and end at p0, so the fan is closed.
    return count >= 3 && *position(first + count - 1, 2) == *start ? count : 0;
}

bool convexAround(Vec2 centre, const std::vector<Vertex>& ring) {
    const size_t n = ring.size();
    if (n < 3) return false;
    // The first edge sets the turning direction; if it lies in line with the centre, the strict
    // test below rejects it.
    const float side = cross(centre, ring[0].position, ring[1].position) > 0 ? 1.f : -1.f;
    int crossings = 0;  // of the line from the centre to the right: once round
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = ring[i].position, b = ring[(i + 1) % n].position, c = ring[(i + 2) % n].position;
        // Ring corners in a straight line pass, but an edge in line with the centre does not.
        if (!(cross(centre, a, b) * side > 0) || cross(a, b, c) * side < 0) return false;
        if ((a.y < centre.y) != (b.y < centre.y) &&
            a.x + (centre.y - a.y) * (b.x - a.x) / (b.y - a.y) > centre.x)
            ++crossings;
    }
    // A star-shaped ring that winds twice passes the turning tests, but crosses twice.
    return crossings == 1;
}

}  // namespace engine
