/*
 * Raises the art's draw order to 20 for an attack and drops it to -100 after a survived hit.
 */
#include "game/battle/species/Murkel.h"

namespace game {

void Murkel::onCreate() {
    SpeciesEnemy::onCreate();
    _mesh = artRenderer();
}

void Murkel::attack() {
    Enemies::attack();
    setDrawOrder(20);
}

void Murkel::hit(int _damage) {
    if (hitAndStand(_damage)) setDrawOrder(-100);
}

}  // namespace game
