#pragma once

#include <string>
#include <vector>

#include "game/extras/DontDestroyBehaviour.h"

namespace game {

class Enemies;

/// The enemy pool: the enemies a battle handed back, idle, kept past the
/// battle scene until the next battle begins, which destroys them and
/// clones its own from their templates. A reused enemy would keep its
/// place in the update order and its contact order from an earlier
/// battle, so a battle would play differently after another one than on
/// its own, and its replay would not match. Survives scene changes; a
/// second pool created later destroys itself. Enemies in the list are not
/// owned (each lives on its own persistent object).
class EnemiesPooling : public DontDestroyBehaviour<EnemiesPooling> {
  public:
    /// The pool of the running game; null before the first battle scene.
    static EnemiesPooling* instance;

    std::vector<Enemies*> listEnemy;

    void removeObj(Enemies* obj);
    /// Destroys every pooled enemy and empties the list: a new battle begins.
    void destroyAll();
    /// Every pooled enemy back to idle and deactivated.
    void disableAll();
    /// Appends `obj` unless it is already pooled (a dying enemy and the
    /// battle's hand-back may both return it).
    void add(Enemies* obj);

  protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
