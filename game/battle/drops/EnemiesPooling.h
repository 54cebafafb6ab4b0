#pragma once

#include <string>
#include <vector>

#include "game/extras/DontDestroyBehaviour.h"

namespace game {

class Enemies;

/// The enemy pool: idle enemies kept from one battle to the next, so a
/// battle takes its enemies from here before cloning new ones from their
/// templates. Survives scene changes; a second pool created later destroys
/// itself. Enemies in the list are not owned (each lives on its own
/// persistent object).
class EnemiesPooling : public DontDestroyBehaviour<EnemiesPooling> {
  public:
    /// The pool of the running game; null before the first battle scene.
    static EnemiesPooling* instance;

    std::vector<Enemies*> listEnemy;

    /// The first pooled enemy whose code is `code`, or nullptr. Stays in the list.
    Enemies* getEnemy(const std::string& code) const;
    void removeObj(Enemies* obj);
    /// Clears the drop marks (item, material) of every pooled enemy.
    void resetItemDrop();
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
