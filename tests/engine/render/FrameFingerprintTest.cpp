/*
 * Checks that equal frames give equal fingerprints and that one small edit gives a different one.
 * A helper builds the same two-item frame each time and can run an edit at a chosen point of the
 * building. The second test goes through a table of such edits and compares each result with the
 * fingerprint of the unedited frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/FrameFingerprint.h"

namespace engine {
namespace {

/// Changes the frame, or (given) the item just added to it.
using Change = std::function<void(RenderFrame&, DrawItem* item)>;
// Says when the edit runs: right after the mesh item or the text item is filled, or once both are
// in place. An item's edit thus gets its reference before another add() is made.
enum class At { Frame, Mesh, Text };

/// A small frame: a world triangle and a line of canvas text, with `change`
/// made where `at` says.
void fill(RenderFrame& frame, At at = At::Frame, const Change& change = {}) {
    frame.clear();
    DrawItem& mesh = frame.add();
    mesh.mesh.vertices = {{{0, 0}, {255, 0, 0, 255}}, {{1, 0}, {0, 255, 0, 255}}, {{0, 1}, {0, 0, 255, 255}}};
    if (change && at == At::Mesh) change(frame, &mesh);
    DrawItem& text = frame.add();
    text.space = Space::Canvas;
    text.isText = true;
    text.text.text = "Play";
    text.text.position = {100, 50};
    if (change && at == At::Text) change(frame, &text);
    // There is no single item to pass here, so a Frame edit gets null and must work on the frame
    // alone.
    if (change && at == At::Frame) change(frame, nullptr);
}

TEST(FrameFingerprint, TheSameFrameGivesTheSameFingerprint) {
    RenderFrame a, b;
    fill(a);
    fill(b);
    EXPECT_EQ(fingerprint(a), fingerprint(b));
    fill(a);  // refilled from its spare items
    // Whatever a reused item still carries from its earlier use must not reach the fingerprint, or
    // an unchanged frame would seem changed.
    EXPECT_EQ(fingerprint(a), fingerprint(b));
}

TEST(FrameFingerprint, AnyVisibleChangeGivesAnotherFingerprint) {
    RenderFrame plain;
    fill(plain);
    const uint64_t before = fingerprint(plain);
    struct Case {
        const char* what;
        At at;
        Change change;
    };
    // Several edits are as small as they can be, such as alpha 255 to 254. The text colour and
    // clip cases count on defaults other than 0 and 10.
    const Case changes[] = {
        {"camera moved", At::Frame, [](RenderFrame& f, DrawItem*) { f.camera.center.x += 0.01f; }},
        {"clear colour", At::Frame, [](RenderFrame& f, DrawItem*) { f.clearColor.g += 1; }},
        {"one more item", At::Frame, [](RenderFrame& f, DrawItem*) { f.add(); }},
        {"vertex moved", At::Mesh, [](RenderFrame&, DrawItem* m) { m->mesh.vertices[1].position.y = 0.5f; }},
        {"vertex colour", At::Mesh, [](RenderFrame&, DrawItem* m) { m->mesh.vertices[0].color.a = 254; }},
        {"text", At::Text, [](RenderFrame&, DrawItem* t) { t->text.text = "Plat"; }},
        {"text colour", At::Text, [](RenderFrame&, DrawItem* t) { t->text.color.r = 0; }},
        {"clip", At::Text, [](RenderFrame&, DrawItem* t) { t->clipW = 10; }},
    };
    for (const Case& c : changes) {
        RenderFrame frame;
        fill(frame, c.at, c.change);
        EXPECT_NE(fingerprint(frame), before) << c.what;
    }
}

}  // namespace
}  // namespace engine
