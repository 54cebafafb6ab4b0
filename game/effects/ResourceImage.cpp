/*
 * Builds the digit palettes in the constructor and ties the static `ins` pointer to the
 * component's life. onCreate points it at the newest instance, and onDestroy clears it only when
 * it still points at the one being destroyed.
 */
#include "game/effects/ResourceImage.h"

#include "game/effects/DigitSprites.h"

namespace game {

ResourceImage* ResourceImage::ins = nullptr;

// Colours follow DigitPalette's order: top, bottom, outline.
ResourceImage::ResourceImage()
    : numberWhite(
          makeDigitSprites({"numberWhite", {255, 255, 255, 255}, {200, 206, 220, 255}, {35, 38, 52, 255}})),
      numberRed(makeDigitSprites({"numberRed", {255, 120, 100, 255}, {215, 25, 25, 255}, {60, 5, 5, 255}})),
      numberGreen(
          makeDigitSprites({"numberGreen", {170, 255, 110, 255}, {35, 175, 45, 255}, {5, 50, 10, 255}})),
      numberGold(
          makeDigitSprites({"numberGold", {255, 240, 140, 255}, {235, 150, 20, 255}, {85, 45, 0, 255}})),
      numberPink(
          makeDigitSprites({"numberPink", {255, 175, 225, 255}, {230, 60, 165, 255}, {80, 0, 50, 255}})) {}

void ResourceImage::onDestroy() {
    // A later scene's instance may already have taken over.
    if (ins == this) ins = nullptr;
}

}  // namespace game
