#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The level map's message panel (a refused difficulty, for example). The
/// caller sets the text with init and shows the panel's object; its close
/// button hides it again.
class NotifierSelecmap : public engine::Component {
  public:
    engine::Text* content_txt = nullptr;

    void init(const std::string& content);
    void close();
};

}  // namespace game
