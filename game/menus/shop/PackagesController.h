#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class PackageSlot;
class SpecialSoundManager;

/// The package carousel: one card in view, the others beside it in the
/// holder, which slides to the chosen card. Next shows unless the last card
/// is chosen, Back unless the first.
class PackagesController : public engine::Component {
  public:
    /// How far the holder slides in one frame, in canvas units.
    static constexpr float stepPerFrame = 50;

    explicit PackagesController(SpecialSoundManager& sound) : sound_(sound) {}

    /// The row of cards, its left edge anchored at the middle of the view:
    /// at targetX(id) card id fills the view.
    engine::RectTransform* holder = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* backButton = nullptr;
    std::vector<PackageSlot*> packages;
    float _itemWidth = 0;
    int _currID = 0;

    void Next();
    void Back();
    /// Slides the holder toward the chosen card, then refreshes the buttons.
    engine::Routine Movecor();
    /// Where the holder stands with card `id` in view.
    float targetX(int id) const { return -_itemWidth * static_cast<float>(id) - 0.5f * _itemWidth; }
    void refreshButtons();

  protected:
    void onStart() override;

  private:
    void move(int by);
    SpecialSoundManager& sound_;
    int moving_ = 0;
};

}  // namespace game
