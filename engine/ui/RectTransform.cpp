/*
 * Resolves anchors, pivot and offsets into canvas rectangles. Nothing is cached: rect() asks
 * parentRect(), which asks the nearest ancestor's rect(), so each call walks up the tree and sees
 * the current values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A root canvas uses its own root rectangle even if it has a parent. Otherwise ancestors without a
// RectTransform are skipped.
UiRect RectTransform::parentRect() const {
    if (auto* canvas = gameObject().getComponent<Canvas>(); canvas && canvas->isRoot())
        return canvas->rootRect();
    for (auto* up = gameObject().parent(); up; up = up->parent())
        if (auto* rt = up->getComponent<RectTransform>()) return rt->rect();
    return Canvas::defaultRect();
}

UiRect RectTransform::rect() const {
    UiRect p = parentRect();
    float ax0 = p.x + anchorMin.x * p.w, ax1 = p.x + anchorMax.x * p.w;
    float ay0 = p.y + anchorMin.y * p.h, ay1 = p.y + anchorMax.y * p.h;
    float w = ax1 - ax0 + sizeDelta.x, h = ay1 - ay0 + sizeDelta.y;
    // In a parent 400 wide at x = 0, a centre anchor, centre pivot and width 100 give px = 200 and
    // a left edge of 150.
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

void RectTransform::stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // A margin of 10 in a parent 400 wide gives a width of 380, starting at x = 10.
    sizeDelta = {-2 * margin, -2 * margin};
    anchoredPosition = {};
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
}

// Inverts the size formula of rect() for the parent's present size: width 300 with anchors 0 and 1
// in a parent of 400 stores -100. If the parent is resized later, a stretched axis changes with
// it.
void RectTransform::setSize(Vec2 size) {
    UiRect p = parentRect();
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * p.w, size.y - (anchorMax.y - anchorMin.y) * p.h};
}

}  // namespace engine
