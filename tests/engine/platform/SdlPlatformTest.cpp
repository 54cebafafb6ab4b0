// The window's software drawing: only what changed is drawn again, and the
// picture is the same as a whole frame drawn from scratch.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Sky, a triangle at `x` (canvas pixels), a shaded fan, a label and a
/// clipped panel.
void scene(RenderFrame& frame, float x) {
    frame.clear();
    DrawItem& sky = frame.add();
    sky.space = Space::Canvas;
    sky.mesh.addGradientQuad(0, 0, 1280, 720, {40, 60, 120, 255}, {220, 150, 110, 255});
    DrawItem& hero = frame.add();
    hero.space = Space::Canvas;
    hero.mesh.vertices = {{{x, 300}, {255, 255, 255, 200}},
                          {{x + 120, 420}, {255, 0, 0, 255}},
                          {{x - 40, 460}, {0, 255, 0, 128}}};
    // A shaded fan, as shapes and panels are tessellated (drawn as one
    // polygon), drawn again in parts as the triangle crosses it.
    DrawItem& shield = frame.add();
    shield.space = Space::Canvas;
    const Vec2 centre{430.37f, 380.61f};  // where the triangle passes over it
    auto shade = [](Vec2 p) {             // across and down
        return Color{uint8_t(200 - (p.y - 300) / 2), uint8_t(90 + (p.x - 360) / 2), 60, 230};
    };
    for (int i = 0; i < 20; ++i) {
        auto point = [&](int k) {
            const float angle = 6.2831853f * static_cast<float>(k % 20) / 20;
            return Vec2{centre.x + 70 * std::cos(angle), centre.y + 55 * std::sin(angle)};
        };
        shield.mesh.vertices.insert(
            shield.mesh.vertices.end(),
            {{centre, shade(centre)}, {point(i), shade(point(i))}, {point(i + 1), shade(point(i + 1))}});
    }
    DrawItem& label = frame.add();
    label.space = Space::Canvas;
    label.isText = true;
    label.text = {"Tap to play", {640, 600}, 32, {255, 255, 255, 255}, TextAlign::Center, true};
    DrawItem& panel = frame.add();
    panel.space = Space::Canvas;
    panel.mesh.addGradientQuad(900, 100, 1200, 500, {0, 0, 0, 160}, {0, 0, 0, 160});
    panel.clipX = 950, panel.clipY = 150, panel.clipW = 100, panel.clipH = 100;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SdlPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        dir_ = fs::temp_directory_path() / ("tw-window-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The picture a window that saw no other frame draws of `frame` is the
    /// one already written to over.png.
    void expectSameAsAFreshWindow(const RenderFrame& frame, const char* what) {
        {
            SdlPlatform window({1280, 720, "test"});
            ASSERT_TRUE(window.screenshot(frame, dir_ / "whole.png"));
        }
        const std::string over = bytesOf(dir_ / "over.png"), whole = bytesOf(dir_ / "whole.png");
        ASSERT_FALSE(whole.empty());
        EXPECT_TRUE(over == whole) << what;
    }
    fs::path dir_;
};

TEST_F(SdlPlatformTest, AFrameDrawnOverTheLastOneLooksLikeOneDrawnWhole) {
    RenderFrame frame;
    {
        SdlPlatform window({1280, 720, "test"});
        for (float x : {100.f, 160.f, 400.f, 390.f, 700.f}) {
            scene(frame, x);
            window.present(frame);
        }
        scene(frame, 520);
        ASSERT_TRUE(window.screenshot(frame, dir_ / "over.png"));
    }
    expectSameAsAFreshWindow(frame, "the picture drawn over earlier frames differs");
}

// Items coming and going in the middle of the list (a hit number over the
// hero, then gone): the picture drawn over the last one is the same as one
// drawn whole.
TEST_F(SdlPlatformTest, ItemsComingAndGoingDrawLikeAWholePicture) {
    RenderFrame frame;
    auto withSpark = [&frame](float x, int sparks) {
        scene(frame, 300);
        for (int i = 0; i < sparks; ++i) {
            DrawItem& spark = frame.add();
            spark.space = Space::Canvas;
            const float left = x + static_cast<float>(i) * 90;
            spark.mesh.addGradientQuad(left, 200, left + 60, 520, {255, 255, 0, 200}, {255, 80, 0, 255});
        }
        DrawItem& label = frame.add();  // one more item after the sparks, unchanged throughout
        label.space = Space::Canvas;
        label.isText = true;
        label.text = {"Combo", {200, 80}, 28, {255, 255, 255, 255}, TextAlign::Left, false};
    };
    {
        SdlPlatform window({1280, 720, "test"});
        for (auto [x, sparks] : {std::pair{250.f, 0}, {250.f, 2}, {600.f, 3}, {600.f, 1}, {900.f, 0}}) {
            withSpark(x, sparks);
            window.present(frame);
        }
        withSpark(420, 2);
        ASSERT_TRUE(window.screenshot(frame, dir_ / "over.png"));
    }
    expectSameAsAFreshWindow(frame, "the picture drawn over frames with other items differs");
    {
        SdlPlatform window({1280, 720, "test"});
        withSpark(420, 3);
        window.present(frame);
        withSpark(420, 0);
        ASSERT_TRUE(window.screenshot(frame, dir_ / "over.png"));
    }
    expectSameAsAFreshWindow(frame, "sparks taken away left something behind");
}

// An opaque panel over the whole canvas (an ad) hides a scene that moves
// beneath it; once the panel goes, the scene is drawn as a whole one.
TEST_F(SdlPlatformTest, AnOpaquePanelHidesTheMovingSceneBelowUntilItGoes) {
    RenderFrame frame;
    auto withPanel = [&frame](float x, bool shown) {
        scene(frame, x);
        if (!shown) return;
        DrawItem& ad = frame.add();
        ad.space = Space::Canvas;
        ad.mesh.addGradientQuad(0, 0, 1280, 720, {27, 42, 73, 255}, {27, 42, 73, 255});
        DrawItem& title = frame.add();
        title.space = Space::Canvas;
        title.isText = true;
        title.text = {"Daily gifts", {640, 250}, 56, {255, 255, 255, 255}, TextAlign::Center, true};
    };
    {
        SdlPlatform window({1280, 720, "test"});
        for (auto [x, shown] : {std::pair{100.f, false}, {100.f, true}, {300.f, true}, {500.f, true}}) {
            withPanel(x, shown);
            window.present(frame);
        }
        withPanel(700, true);
        ASSERT_TRUE(window.screenshot(frame, dir_ / "over.png"));
    }
    expectSameAsAFreshWindow(frame, "the scene showed through the panel");
    {
        SdlPlatform window({1280, 720, "test"});
        for (float x : {100.f, 300.f}) {
            withPanel(x, true);
            window.present(frame);
        }
        withPanel(500, false);
        ASSERT_TRUE(window.screenshot(frame, dir_ / "over.png"));
    }
    expectSameAsAFreshWindow(frame, "the scene was not drawn again when the panel went");
}

// More distinct labels than the font cache keeps: every run of the picture
// must stay alive while the picture is drawn, and the picture is the same
// as one drawn by a window that never saw another.
TEST_F(SdlPlatformTest, APictureWithMoreTextRunsThanTheCacheKeepsDrawsEveryOne) {
    RenderFrame frame;
    auto labels = [&frame](int first) {
        frame.clear();
        for (int i = 0; i < 600; ++i) {
            DrawItem& label = frame.add();
            label.space = Space::Canvas;
            label.isText = true;
            label.text = {std::to_string(first + i),
                          {20.f + static_cast<float>(i % 30) * 42, 20.f + static_cast<float>(i / 30) * 34},
                          14,
                          {255, 255, 255, 255},
                          TextAlign::Center,
                          false};
        }
    };
    {
        SdlPlatform window({1280, 720, "test"});
        labels(0);
        window.present(frame);
        labels(1000);
        window.present(frame);
        ASSERT_TRUE(window.screenshot(frame, dir_ / "over.png"));
    }
    expectSameAsAFreshWindow(frame, "labels drawn after the cache filled differ");
}

}  // namespace
}  // namespace engine
