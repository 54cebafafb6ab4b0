#include "app/GameRun.h"
#include "game/data/DataQa.h"

namespace app {

void registerQaOperations(game::QaRegistry& qa) { game::registerDataQa(qa); }

}  // namespace app
