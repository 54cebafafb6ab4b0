#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

class ContentLoader;
class EnemiesDefine;
class Enemies;
struct EnemyTemplate;

/// The enemy templates of one set of game assets (GameAssets owns them),
/// keyed by kind name, which is also the asset path a level names and the
/// `code` of the kind's Enemies.
///
/// loadContent() reads and checks "battle/enemies/<Name>.json" for every
/// row of the kind table at start-up (a missing or faulty file stops
/// start-up with a ContentError). The template objects themselves are built
/// on first use into a dormant scene of the running engine (one per
/// engine, kept as an engine service) and cloned by instantiate().
class EnemyTemplates {
  public:
    EnemyTemplates();
    ~EnemyTemplates();
    EnemyTemplates(const EnemyTemplates&) = delete;
    EnemyTemplates& operator=(const EnemyTemplates&) = delete;

    /// Reads and checks the template file of every kind in `table`; replaces
    /// what was loaded before. Throws ContentError naming the file and field
    /// (and then keeps what it had).
    void loadContent(const ContentLoader& loader, const EnemiesDefine& table);
    /// A template for `name` was loaded.
    bool has(const std::string& name) const;
    /// The loaded kind names, in table order.
    std::vector<std::string> names() const;
    /// A new enemy of kind `name` in `scene` (inactive, marked to survive
    /// scene changes once created), or nullptr for an unknown name. Not for
    /// use during a fight: the battle builds its enemies at battle start.
    Enemies* instantiate(const std::string& name, engine::Scene& scene) const;

  private:
    const EnemyTemplate* find(const std::string& name) const;

    std::vector<EnemyTemplate> templates_;
};

}  // namespace game
