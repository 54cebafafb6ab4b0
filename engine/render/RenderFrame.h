#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color, Color) = default;
    static Color rgba(uint32_t hex) {  // 0xRRGGBBAA
        return {uint8_t(hex >> 24), uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex)};
    }
};

/// One coloured vertex of a triangle mesh.
struct Vertex {
    Vec2 position;
    Color color;
};

/// Where a draw item's coordinates live: the world (through the camera) or
/// the UI canvas (logical canvas pixels, origin top left, y down).
enum class Space { World, Canvas };

/// Triangles with per-vertex colours: every shape, gradient, rig limb and
/// panel ends up as one of these.
struct MeshItem {
    std::vector<Vertex> vertices;
    /// Three per triangle; empty: the vertices themselves are the triangle
    /// list, three at a time.
    std::vector<uint32_t> indices;

    /// Adds the rectangle x0..x1, y0..y1 (y up) shaded from `top` at y1 to
    /// `bottom` at y0, as two indexed triangles.
    void addGradientQuad(float x0, float y0, float x1, float y1, Color top, Color bottom) {
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({{x0, y1}, top});
        vertices.push_back({{x1, y1}, top});
        vertices.push_back({{x1, y0}, bottom});
        vertices.push_back({{x0, y0}, bottom});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
};

enum class TextAlign { Left, Center, Right };

/// A run of text of one colour. The backend rasterises and caches it.
struct TextItem {
    std::string text;  // UTF-8, no markup
    Vec2 position;     // anchor point (top of the line), canvas pixels
    float size = 24;   // pixel height
    Color color;
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

/// Something to draw, in the order of the frame's item list.
struct DrawItem {
    Space space = Space::World;
    // Exactly one of these is used, chosen by `isText`.
    bool isText = false;
    MeshItem mesh;
    TextItem text;
    /// Optional clip rectangle in canvas pixels (scroll views); w <= 0: none.
    float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

/// What the camera shows of the world.
struct CameraView {
    Vec2 center;           // world position at the middle of the view
    float halfHeight = 5;  // world units from the middle to the top edge
};

/// Everything a frame draws, collected from the scene in draw order. The
/// backend draws `items()` front to back as listed (later items on top).
///
/// Items are made only by add(): the frame owns their buffers and hands
/// them out again on the next frame, in the same order (the n-th item drawn
/// reuses the n-th item's buffers of the frame before), so a steady frame
/// allocates nothing and the number of items it keeps never exceeds the
/// largest frame. A buffer far larger than its item needed is let go: the
/// memory kept follows what the frames draw now, not the largest mesh that
/// ever passed through a place in the list.
struct RenderFrame {
    float canvasWidth = 1280;
    float canvasHeight = 720;
    Color clearColor{20, 22, 30, 255};
    CameraView camera;

    const std::vector<DrawItem>& items() const { return items_; }

    /// A fresh, empty item at the end of the list, reusing the buffers of
    /// an item of an earlier frame when there is one.
    DrawItem& add() {
        if (spare_.empty()) return items_.emplace_back();
        DrawItem& item = items_.emplace_back(std::move(spare_.back()));
        spare_.pop_back();
        item.space = Space::World;
        item.isText = false;
        item.mesh.vertices.clear();
        item.mesh.indices.clear();
        std::string text = std::move(item.text.text);  // keeps its buffer
        text.clear();
        item.text = TextItem{};
        item.text.text = std::move(text);
        item.clipX = item.clipY = item.clipW = item.clipH = 0;
        return item;
    }
    /// Takes back the last item add() handed out (it turned out empty).
    void removeLast() {
        spare_.push_back(std::move(items_.back()));
        items_.pop_back();
    }
    /// Empties the list, keeping the items' buffers for add().
    void clear() {
        // Last item first onto the stack add() takes from, so the first
        // item comes back first.
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            fitBuffers(item->mesh);
            spare_.push_back(std::move(*item));
        }
        items_.clear();
    }
    /// Items kept for reuse: after clear(), every item the frame ever made.
    std::size_t spareCount() const { return spare_.size(); }

    /// A buffer of more elements than this is let go when it held less than
    /// a quarter of them.
    static constexpr std::size_t keptSlack = 1024;

  private:
    template <class T>
    static void fitBuffer(std::vector<T>& buffer) {
        if (buffer.capacity() > keptSlack && buffer.capacity() > 4 * buffer.size())
            std::vector<T>().swap(buffer);
    }
    static void fitBuffers(MeshItem& mesh) {
        fitBuffer(mesh.vertices);
        fitBuffer(mesh.indices);
    }

    std::vector<DrawItem> items_;
    std::vector<DrawItem> spare_;
};

}  // namespace engine
