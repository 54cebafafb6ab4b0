/*
 * Hashes a frame in two levels: each item gets a digest of its own, and the frame's digest runs
 * over the canvas, camera and clear colour and then those item digests in drawing order. Swapping
 * two items therefore changes the result. Both frame overloads share digestOf(), so they give the
 * same value.
 */
#include "engine/render/FrameFingerprint.h"

#include <cstring>

namespace engine {
namespace {

/// Mixes bytes into a running 64-bit hash, eight at a time.
class Digest {
  public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        const std::size_t total = size;
        for (; size >= 8; bytes += 8, size -= 8) {
            uint64_t word;
            // Copied rather than cast, because the data may not be aligned for a 64-bit read.
            std::memcpy(&word, bytes, 8);
            mix(word);
        }
        uint64_t tail = 0;
        if (size > 0) std::memcpy(&tail, bytes, size);
        // The length tells apart data that differ only in trailing zeros: one zero byte and two
        // leave the same tail, but mix in 1 << 40 and 2 << 40. Empty data is mixed too.
        mix(tail ^ (uint64_t{total} << 40));
    }
    template <class T>
    void add(const T& value) {
        // Hashes raw bytes, so T must have no padding or pointers; 0.0 and -0.0 count as
        // different.
        add(&value, sizeof value);
    }
    uint64_t value() const { return hash_; }

  private:
    void mix(uint64_t word) {
        hash_ ^= word * 0x9E3779B97F4A7C15ull;
        hash_ = (hash_ << 29 | hash_ >> 35) * 0xBF58476D1CE4E5B9ull;
    }
    uint64_t hash_ = 0x243F6A8885A308D3ull;
};

}  // namespace

uint64_t fingerprint(const DrawItem& item) {
    Digest d;
    const float clip[4] = {item.clipX, item.clipY, item.clipW, item.clipH};
    d.add(clip);
    // Doubling leaves the lowest bit free for the flag, so each pair of space and flag has its own
    // number.
    d.add(static_cast<int>(item.space) * 2 + item.isText);
    if (item.isText) {
        const TextItem& t = item.text;
        d.add(t.text.data(), t.text.size());
        d.add(t.position);
        d.add(t.size);
        d.add(t.color);
        d.add(static_cast<int>(t.align) * 2 + t.bold);
    } else {
        d.add(item.mesh.vertices.data(), item.mesh.vertices.size() * sizeof(Vertex));
        d.add(item.mesh.indices.data(), item.mesh.indices.size() * sizeof(uint32_t));
    }
    return d.value();
}

namespace {

/// The frame's digest over its items' looks, each given by `look(item, i)`.
template <class Look>
uint64_t digestOf(const RenderFrame& frame, Look look) {
    Digest d;
    d.add(frame.canvasWidth);
    d.add(frame.canvasHeight);
    d.add(frame.clearColor);
    d.add(frame.camera.center);
    d.add(frame.camera.halfHeight);
    for (size_t i = 0; i < frame.items().size(); ++i) d.add(look(frame.items()[i], i));
    return d.value();
}

}  // namespace

uint64_t fingerprint(const RenderFrame& frame) {
    return digestOf(frame, [](const DrawItem& item, size_t) { return fingerprint(item); });
}

uint64_t fingerprint(const RenderFrame& frame, std::vector<uint64_t>& looks) {
    // Sized first, since the lambda writes by index while the frame is being hashed.
    looks.resize(frame.items().size());
    return digestOf(frame, [&looks](const DrawItem& item, size_t i) { return looks[i] = fingerprint(item); });
}

}  // namespace engine
