/*
 * Builds a showcase scene for looking over the game's art and interface parts together. The upper
 * stage shows the rigs in their skins, each figure running through its clips by itself; a panel
 * along the bottom holds icons, digit palettes, widgets and font samples. The stage is laid out in
 * world units and the panel in a 1280 by 720 canvas, and captions tie the two together by
 * projecting each figure's position. The content is built once, after which ClipCycler changes the
 * clips.
 */
#include "game/scenes/GalleryScene.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/anim/RigCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiShapes.h"
#include "game/art/ItemIcon.h"
#include "game/effects/GoldLettering.h"
#include "game/effects/ResourceImage.h"
#include "game/effects/Set_number_show.h"

namespace game {
namespace {

using engine::Color;
using engine::UiRect;
namespace ui = engine::ui;

// Shared by the camera, the backdrop and the caption projection, which must agree. The size is
// half the visible height, so the view runs from y = -3.2 to 6.8.
constexpr float cameraY = 1.8f, cameraSize = 5;

/// Plays every clip of its rig in turn, a couple of seconds each.
class ClipCycler : public engine::Component {
  public:
    explicit ClipCycler(std::vector<std::string> clips) : clips_(std::move(clips)) {}

  protected:
    void onStart() override { next(); }
    void onUpdate(float dt) override {
        // left_ starts at zero and is set afresh by next(), so time overshot on one clip is not
        // taken off the following one.
        left_ -= dt;
        if (left_ <= 0) next();
    }

  private:
    void next() {
        auto* anim = gameObject().getComponent<engine::SkeletonAnimation>();
        // Returning here leaves left_ at or below zero, so the lookup is tried again on the next
        // update. The empty test also keeps the modulo below from dividing by zero.
        if (!anim || clips_.empty()) return;
        // index_ only counts up and the modulo wraps it: with three clips, index 3 plays the first
        // again.
        const std::string& clip = clips_[index_++ % clips_.size()];
        anim->play(clip, true);
        const auto* c = anim->rig()->findClip(clip);
        // Two seconds is the minimum: a 0.4 s clip stays for 2 s, a 3.5 s clip for its full
        // length, and a clip the rig cannot find counts as 2 s.
        left_ = std::max(2.0f, c ? c->duration : 2.0f);
    }
    std::vector<std::string> clips_;
    size_t index_ = 0;
    float left_ = 0;
};

/// The world behind the figures: an evening sky and a stone floor.
class Backdrop : public engine::Renderer {
  public:
    void draw(engine::RenderFrame& frame) const override {
        engine::DrawItem& item = frame.add();
        item.space = engine::Space::World;
        auto& m = item.mesh;
        const float top = cameraY + cameraSize, bottom = cameraY - cameraSize;
        // The sky meets the floor at y = -0.2. The half-width of 12 goes beyond the roughly 8.9
        // units visible at 16:9, so the sides stay covered. The thin ledge is added last because
        // it overlaps the floor.
        m.addGradientQuad(-12, -0.2f, 12, top, Color{44, 62, 110, 255}, Color{214, 140, 120, 255});
        m.addGradientQuad(-12, bottom, 12, -0.2f, Color{92, 84, 96, 255}, Color{40, 36, 48, 255});
        m.addGradientQuad(-12, -0.35f, 12, -0.2f, Color{140, 128, 138, 255}, Color{92, 84, 96, 255});
    }
};

// Sorting by name gives a playing order that does not depend on how the clip map is iterated.
std::vector<std::string> sortedClips(const engine::Rig& rig) {
    std::vector<std::string> names;
    for (const auto& [name, clip] : rig.clips) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Every rig in every skin, in two rows across the stage.
void addFigures(engine::Scene& scene, engine::RigCache& rigs, engine::GameObject& canvas) {
    struct Figure {
        std::shared_ptr<const engine::Rig> rig;
        std::string skin;
    };
    std::vector<Figure> figures;
    // The order matters: the upper row is counted from the front and ends at the first rig whose
    // scale reaches 0.011, so small rigs must precede the larger ones.
    for (const char* name : {"hero", "enemy", "boss", "pet", "effect"}) {
        // One try per rig, so a rig that fails to load is logged and the others still appear.
        try {
            auto rig = rigs.get(name);
            for (const auto& skin : rig->skinNames) figures.push_back({rig, skin});
        } catch (const std::exception& e) {
            engine::Log::error(std::string("gallery: ") + e.what());
        }
    }
    // Fighters of the hero's size in the upper row, the rest below, all a
    // little smaller than in battle so the whole cast fits the stage.
    size_t upper = 0;
    while (upper < figures.size() && figures[upper].rig->scale < 0.011f) ++upper;
    const engine::CameraView view{{0, cameraY}, cameraSize};
    for (size_t i = 0; i < figures.size(); ++i) {
        const bool top = i < upper;
        // count is the size of the figure's own row and at is its place within that row.
        const size_t count = top ? upper : figures.size() - upper, at = top ? i : i - upper;
        // Spreads a row evenly from -7.8 to 7.8: five figures stand 3.9 apart. The max() avoids
        // dividing by zero for a single figure, which then stands at the left end.
        const float x =
            -7.8f + 15.6f * static_cast<float>(at) / static_cast<float>(std::max<size_t>(count - 1, 1));
        const float y = top ? 3.7f : 1.0f;
        auto& obj = scene.createObject(figures[i].rig->path);
        obj.transform().position = {x, y, 0};
        const float size = figures[i].rig->scale > 0.015f ? 0.5f : 0.8f;
        obj.transform().scale = {size, size, 1};
        auto& anim = obj.addComponent<engine::SkeletonAnimation>(figures[i].rig);
        anim.setSkin(figures[i].skin);
        obj.addComponent<ClipCycler>(sortedClips(*figures[i].rig));

        // Uses the same view as the scene camera, so the caption lands just under the figure;
        // moving the camera later would not move the caption.
        const auto foot = engine::Camera::worldToCanvas(view, {x, y}, 1280, 720);
        // Cuts the path down to its bare file name: "a/hero.json" gives "hero", with the skin on a
        // second line. Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        std::string caption = obj.name().substr(obj.name().find_last_of('/') + 1);
        caption = caption.substr(0, caption.find('.')) + "\n" + figures[i].skin;
        ui::label(canvas, "Caption", {foot.x - 45, foot.y + 2, 90, 34}, caption, 13,
                  engine::TextAnchor::UpperCenter, Color{255, 255, 255, 220});
    }
}

// Fills the left part of the panel with fixed grids. There is room for six rarities: a seventh
// equipment column would start at x = 274 and run into the materials at 280.
void addIcons(engine::GameObject& strip) {
    for (int slot = 0; slot < 6; ++slot)
        for (int rarity = 0; rarity < itemColorCount; ++rarity) {
            auto& icon = ui::node(strip, "Icon", {10.f + rarity * 44, 34.f + slot * 34, 32, 32})
                             .addComponent<engine::Image>();
            icon.sprite = equipmentIcon(static_cast<MainItemType>(slot), static_cast<ItemColor>(rarity));
        }
    // Material ids start at 1, hence the id - 1 in the grid: id 7 falls in column 2, row 1, at
    // (352, 70).
    for (int id = 1; id <= 12; ++id) {
        auto& icon =
            ui::node(strip, "Material", {280.f + ((id - 1) % 4) * 36, 34.f + ((id - 1) / 4) * 36, 32, 32})
                .addComponent<engine::Image>();
        icon.sprite = materialIcon(id);
    }
    for (int rarity = 0; rarity < itemColorCount; ++rarity) {
        auto& icon = ui::node(strip, "Scroll", {280.f + (rarity % 3) * 36, 146.f + (rarity / 3) * 36, 32, 32})
                         .addComponent<engine::Image>();
        icon.sprite = scrollIcon(static_cast<ItemColor>(rarity));
    }
    for (int kind = 0; kind < 4; ++kind) {
        auto& icon = ui::node(strip, "Key", {390.f + (kind % 2) * 36, 146.f + (kind / 2) * 36, 32, 32})
                         .addComponent<engine::Image>();
        icon.sprite = keyIcon(kind);
    }
}

// Five numbers, one in each digit palette.
void addDigits(engine::GameObject& strip) {
    using Show = void (Set_number_show::*)(int);
    // Pointers to the setter methods let one loop fill the rows, each through a different palette.
    static constexpr std::array<Show, 5> palettes{
        &Set_number_show::set_num, &Set_number_show::set_numRed, &Set_number_show::set_numGreen,
        &Set_number_show::set_numGold, &Set_number_show::set_numPink};
    for (int p = 0; p < static_cast<int>(palettes.size()); ++p) {
        auto& row = ui::node(strip, "Digits", {470, 34.f + p * 38, 150, 34});
        auto& show = row.addComponent<Set_number_show>();
        for (int d = 0; d < 5; ++d) {
            auto& slot = ui::node(row, "Digit", {d * 26.f, 0, 24, 34}).addComponent<engine::Image>();
            // The slots must be in Num before the setter below runs, since it has only these
            // images to show digits in.
            show.Num.push_back(&slot);
        }
        // Gives 2468, 4579, 6690, 8801 and 10912, so the rows cover both four digits and the full
        // five.
        std::invoke(palettes[static_cast<size_t>(p)], show, 1000 * p + 2468 + p * 1111);
    }
}

void addWidgets(engine::GameObject& strip) {
    ui::button(strip, "Play", {650, 34, 170, 52}, "Play", Color{64, 170, 90, 255});
    auto& locked = ui::button(strip, "Locked", {830, 34, 170, 52}, "Locked", Color{120, 120, 130, 255});
    locked.interactable = false;
    ui::slider(strip, "Volume", {650, 104, 350, 16}, 0.65f);
    ui::inputField(strip, "Name", {650, 136, 350, 44}, "Enter your name");
    auto& text =
        ui::label(strip, "Rich", {650, 188, 600, 30},
                  "Rich text: <color=#28FF00FF>+120 ATK</color>, <color=red>critical</color>, <b>bold</b>",
                  20, engine::TextAnchor::MiddleLeft);
    text.richText = true;

    auto& bar = ui::panel(strip, "Bar", {1030, 36, 230, 22}, Color{220, 70, 70, 255});
    // fillAmount matters only for a Filled image, so the type is set along with it. The dial below
    // names no fill method and keeps the Image default.
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillAmount = 0.62f;
    auto& dial = ui::node(strip, "Dial", {1030, 66, 56, 56}).addComponent<engine::Image>();
    dial.sprite = engine::builtinSprite("circle");
    dial.color = Color{90, 160, 240, 255};
    dial.type = engine::Image::Type::Filled;
    dial.fillAmount = 0.35f;
}

void addTitle(engine::GameObject& canvas) {
    auto& title = ui::label(canvas, "Title", {0, 8, 1280, 56}, "TARROWIND  GALLERY", 44);
    title.bold = true;
    GoldLettering::apply(title);
}

// The interface font at the sizes the screens use, regular and bold.
void addFonts(engine::GameObject& strip) {
    const float sizes[] = {14, 18, 22, 28};
    float y = 130;
    for (int i = 0; i < 4; ++i) {
        // Each row is 1.3 times its font size high and y moves on by the same amount, giving 130,
        // 148.2, 171.6 and 200.2. Odd rows, sizes 18 and 28, are bold.
        auto& text = ui::label(strip, "Font", {1030, y, 240, sizes[i] * 1.3f},
                               "DejaVu " + std::to_string(int(sizes[i])) + (i % 2 ? " bold" : ""), sizes[i],
                               engine::TextAnchor::MiddleLeft);
        text.bold = i % 2 == 1;
        y += sizes[i] * 1.3f;
    }
}

}  // namespace

// Sets up the camera and backdrop first, then the canvas that the captions and the panel hang
// from.
void buildGalleryScene(engine::Scene& scene) {
    auto& cam = scene.createObject("Main Camera");
    cam.transform().position = {0, cameraY, -10};
    cam.addComponent<engine::Camera>().orthographicSize = cameraSize;
    scene.createObject("Backdrop").addComponent<Backdrop>();

    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<ResourceImage>();
    addTitle(canvas);
    // Without a RigCache service the figures are left out and the rest of the gallery is still
    // built.
    if (auto* rigs = scene.engine().service<engine::RigCache>()) addFigures(scene, *rigs, canvas);

    // Fills the bottom of the canvas, 486 + 234 = 720. The add functions below place their parts
    // relative to this panel's corner.
    auto& strip = ui::panel(canvas, "Widgets", {0, 486, 1280, 234}, Color{26, 30, 44, 235}).gameObject();
    ui::label(strip, "Heading", {10, 4, 600, 26}, "Icons, digits and widgets", 20,
              engine::TextAnchor::MiddleLeft, Color{200, 210, 230, 255});
    addIcons(strip);

    addDigits(strip);
    addWidgets(strip);
    addFonts(strip);
}

}  // namespace game
