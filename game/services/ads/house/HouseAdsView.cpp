/*
 * Draws the state of the house-ads provider on one canvas: a banner strip and two full-screen
 * panels, built once and hidden until needed. Each update first advances the provider, then reads
 * back which ad is showing, for how long and where the banner is, and changes the objects to
 * match. Input goes the other way: a Close button only tells the provider, and the panel
 * disappears when an update finds the ad gone. The provider therefore holds the truth, and the
 * view remembers only which show its texts belong to.
 */
#include "game/services/ads/house/HouseAdsView.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/house/HouseAdsProvider.h"

namespace game::Services::Ads {
namespace {

using engine::Vec2;

struct Promotion {
    const char* title;
    const char* body;
};
// The game's own features, shown in turn.
constexpr Promotion promotions[] = {
    {"Forge your legend", "Upgrade your armour, gloves and rings at the forge - rubies raise the odds!"},
    {"Chests are waiting", "Silver, gold and legendary keys come back free. Open your chests today!"},
    {"Master new skills", "Climb the skill tree and unleash the tornado on the bosses of Tarrowind."},
    {"Daily gifts", "Come back every day: 28 days of gifts, VIP rewards and video bonuses."},
};

// `anchor` is a fraction of the parent with y growing downwards, so a title at 0.35 sits above a
// body at 0.52. Texts are no raycast targets: the X label is as large as its Close button and must
// leave the hits to it.
engine::Text& addText(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
    auto& object = parent.createChild(name);
    object.addComponent<engine::RectTransform>().place(anchor, {0, 0}, size);
    auto& text = object.addComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return text;
}

}  // namespace

void HouseAdsView::onCreate() {
    gameObject().addComponent<engine::Canvas>().setSorting(1000, 0);
    gameObject().addComponent<engine::RectTransform>().stretch();
    banner_ = &gameObject().createChild("Banner");
    banner_->addComponent<engine::RectTransform>();
    banner_->addComponent<engine::Image>().color = engine::Color::rgba(0xF2B233FF);
    auto& slogan = addText(*banner_, "Text", {0.5f, 0.5f}, {0, 0}, 22);
    // Replaces the zero size given above, so the slogan follows the strip, whose shape depends on
    // the edge it is shown on.
    slogan.gameObject().getComponent<engine::RectTransform>()->stretch(8);
    slogan.text = "Tarrowind - new chests every hour!";
    slogan.color = engine::Color::rgba(0x1B1B1BFF);
    banner_->setActive(false);
    // Full-screen ads cover the banner: they come later in the tree.
    interstitial_ = makePanel("Interstitial", 0x1B2A49FF);
    video_ = makePanel("RewardedVideo", 0x3A1B49FF);
}

HouseAdsView::Panel HouseAdsView::makePanel(const char* name, uint32_t rgba) {
    Panel panel;
    panel.root = &gameObject().createChild(name);
    panel.root->addComponent<engine::RectTransform>().stretch();
    panel.root->addComponent<engine::Image>().color =
        engine::Color::rgba(rgba);  // hides the game below, which then costs nothing to draw
    panel.title = &addText(*panel.root, "Title", {0.5f, 0.35f}, {1000, 90}, 56);
    panel.title->bold = true;
    panel.body = &addText(*panel.root, "Body", {0.5f, 0.52f}, {900, 120}, 28);
    panel.status = &addText(*panel.root, "Status", {0.5f, 0.75f}, {600, 60}, 26);

    auto& close = panel.root->createChild("Close");
    // A whole fingertip (88 canvas pixels, about 44 points on a phone).
    constexpr Vec2 closeSize{88, 88};
    // Anchor and pivot are both the top right corner, so the offset moves the button 20 pixels
    // inwards from each edge.
    close.addComponent<engine::RectTransform>().place({1, 0}, {-20, 20}, closeSize, {1, 0});
    close.addComponent<engine::Image>().color = engine::Color::rgba(0xE0E0E0FF);
    panel.close = &close.addComponent<engine::Button>();
    // Captures the view, not `panel`, which is a local that is returned by value.
    panel.close->whenClicked([this] { provider_.closeByPlayer(); });
    auto& label = addText(close, "Label", {0.5f, 0.5f}, closeSize, 40);
    label.text = "X";
    label.color = engine::Color::rgba(0x202020FF);
    panel.root->setActive(false);
    return panel;
}

void HouseAdsView::onUpdate(float /*dt*/) {
    // Comes before the reads below, so an ad that ends in this tick is hidden in the same frame.
    provider_.tick(engine().time().unscaledDeltaTime());
    const auto showing = provider_.showing();
    showPanel(interstitial_, showing == AdType::Interstitial);
    showPanel(video_, showing == AdType::RewardedVideo);
    syncBanner();
}

void HouseAdsView::showPanel(Panel& panel, bool visible) {
    if (panel.root->activeSelf() != visible) panel.root->setActive(visible);
    if (!visible) return;
    // Both panels share `promoted_`, which works because at most one ad is on screen. A new count
    // picks the next text and wraps: show 5 gives 5 % 4 = 1, the chests.
    if (promoted_ != provider_.shownCount()) {
        promoted_ = provider_.shownCount();
        const auto& promo = promotions[static_cast<size_t>(promoted_) % std::size(promotions)];
        panel.title->text = promo.title;
        panel.body->text = promo.body;
    }
    const double shown = provider_.shownSeconds();
    std::string status;
    // Compares addresses, so callers must pass the member itself, not a copy.
    if (&panel == &video_) {
        // Rounds up, so 3.2 of 5 seconds shown reads "2 s"; the clamp below keeps a late frame
        // from showing a negative number.
        const int left = static_cast<int>(std::ceil(HouseAdsProvider::videoSeconds - shown));
        status = "Reward in " + std::to_string(left > 0 ? left : 0) + " s";
    } else if (!provider_.closable()) {
        const int left = static_cast<int>(std::ceil(HouseAdsProvider::interstitialCloseAfter - shown));
        status = "Close in " + std::to_string(left > 0 ? left : 0) + " s";
    }
    if (panel.status->text != status) panel.status->text = status;
    const bool closable = provider_.closable();
    if (panel.close->gameObject().activeSelf() != closable) panel.close->gameObject().setActive(closable);
}

void HouseAdsView::syncBanner() {
    const auto position = provider_.banner();
    if (banner_->activeSelf() != position.has_value()) banner_->setActive(position.has_value());
    if (!position) return;
    auto* rect = banner_->getComponent<engine::RectTransform>();
    constexpr float thickness = 90;
    const bool horizontal = *position == BannerPosition::Top || *position == BannerPosition::Bottom;
    // 0 is the top or left edge, 1 the bottom or right. Bottom gives anchors {0,1} to {1,1} and
    // pivot {0.5,1}: full width, 90 high, growing up from the edge. Left gives a full-height strip
    // 180 wide.
    const float edge = (*position == BannerPosition::Top || *position == BannerPosition::Left) ? 0.f : 1.f;
    rect->anchorMin = horizontal ? Vec2{0, edge} : Vec2{edge, 0};
    rect->anchorMax = horizontal ? Vec2{1, edge} : Vec2{edge, 1};
    rect->pivot = horizontal ? Vec2{0.5f, edge} : Vec2{edge, 0.5f};
    rect->sizeDelta = horizontal ? Vec2{0, thickness} : Vec2{thickness * 2, 0};
    rect->anchoredPosition = {};
}

}  // namespace game::Services::Ads
