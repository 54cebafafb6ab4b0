#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

/// A CPU rasteriser for the frame's triangle meshes, used when the window
/// has no graphics hardware: colour-interpolated triangles alpha-blended
/// into a 32-bit ARGB pixel buffer, scanline by scanline, with a fast path
/// for flat-coloured triangles. Coordinates are pixels of the buffer, with
/// pixel centres at +0.5 (a pixel is covered when its centre is inside).
class SoftwareRaster {
  public:
    /// Rows are dealt to threads in stripes of this many rows.
    static constexpr int stripeRows = 16;

    struct Clip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: x0 <= x < x1
        /// Of the rows inside, only those of every `stripes`-th stripe of
        /// `stripeRows` rows, starting with stripe `stripe`, belong to the
        /// clip: threads that share a frame take interleaved stripes, so
        /// each gets a fair part of wherever the drawing is dense.
        int stripe = 0, stripes = 1;
        /// The part of this clip inside `other` (keeping this clip's stripes).
        Clip intersect(const Clip& other) const;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
        /// The smallest clip holding both (stripes of this one).
        Clip unite(const Clip& other) const;
        /// The first row at or after `y` that belongs to the clip.
        int firstRow(int y) const;
        /// The row after `y` (a row of the clip) that belongs to it.
        int nextRow(int y) const;
    };

    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const uint32_t* pixels() const { return pixels_.data(); }
    uint32_t* pixels() { return pixels_.data(); }

    /// The whole buffer.
    Clip bounds() const { return {0, 0, width_, height_}; }

    void clear(Color color);
    /// Fills the pixels of `clip` (its stripes only) with `color`.
    void clear(const Clip& clip, Color color);
    /// One triangle with per-vertex colours, blended by their alpha, drawn
    /// only inside `clip`. Calls with clips that do not overlap may run on
    /// different threads at once: each touches only its own pixels.
    void triangle(const Clip& clip, Vertex a, Vertex b, Vertex c);
    /// A convex polygon round `centre` (a fan's ring, see MeshFans), one span
    /// a row, inside `clip`: the pixels its fan's triangles cover, in the
    /// colours of one plane through the centre (a level or two from theirs).
    /// False, drawing nothing, when the ring's colours lie on no plane.
    bool convexPolygon(const Clip& clip, const Vertex& centre, const std::vector<Vertex>& ring);
    /// Every triangle of a mesh item of `frame` (indexed or not), its world
    /// coordinates taken through the frame's camera, inside `clip`;
    /// indices past the vertex list are skipped.
    void mesh(const Clip& clip, const DrawItem& item, const RenderFrame& frame);
    /// A w×h block of ARGB pixels at (x, y), multiplied by `tint` and blended
    /// by alpha, inside `clip`: a rasterised text run.
    void blendImage(const Clip& clip, const uint32_t* src, int srcPitchPixels, int x, int y, int w, int h,
                    Color tint);

  private:
    /// How a triangle's colour changes along a row: per pixel, and the same
    /// in 16.16 fixed point, the step every span of it takes.
    struct Shading {
        float colour[4];  // at the point the plane is taken from
        float dcdx[4], dcdy[4];
        int step[4];
    };
    static Shading shadingOf(const Vertex& centre, const std::vector<Vertex>& ring);
    static bool onPlane(const Shading& shading, const Vertex& centre, const std::vector<Vertex>& ring);
    void span(const Clip& clip, int y, float xl, float xr, const float* cl, const Shading& shading);
    void flatSpan(const Clip& clip, int y, float xl, float xr, Color color);
    std::vector<uint32_t> pixels_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
