/*
 * Keeps one text or image fill in step with the player record. Enabling subscribes six refresh
 * methods and then runs them directly; a refresh writes only when the object's name is its own, so
 * the name decides which has an effect. The events bring no value along: the record is read anew
 * through DataHolder, which must exist before a counter is enabled.
 */
#include "game/menus/counters/Counter.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/CounterFather.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

const PlayerData& player() {
    return *DataHolder::Instance()->playerData;
}

}  // namespace

// Either pointer may stay null; write() and the ExpSlider case test for that before use.
void Counter::onCreate() {
    text = gameObject().getComponent<engine::Text>();
    slider = gameObject().getComponent<engine::Image>();
}

void Counter::onEnable() {
    CounterEvents& events = CounterFather::events();
    // The init-capture copies the member pointer into the lambda, which runs long after this
    // loop's binding is gone.
    for (auto [signal, refresh] : {std::pair{&events.onChangeGold, &Counter::onChangeGold},
                                   {&events.onChangeRuby, &Counter::onChangeRuby},
                                   {&events.onChangeEnergy, &Counter::onChangeEnergy},
                                   {&events.onChangeSkip, &Counter::onChangeSkip},
                                   {&events.onChangePlayerStat, &Counter::onChangePlayerStat},
                                   {&events.onChangePlayerName, &Counter::onChangePlayerName}})
        listeners_.push_back(signal->add([this, refresh = refresh] { (this->*refresh)(); }));
    // Every showing starts from the current values: what changed while the
    // counter was hidden raised events nobody heard.
    onChangeGold();
    onChangeRuby();
    onChangeSkip();
    onChangePlayerStat();
    onChangeEnergy();
    onChangePlayerName();
}

void Counter::onDisable() {
    // The lambdas hold a raw `this`, and onEnable() adds a new set each time, so the old
    // connections must go here.
    listeners_.clear();
}

bool Counter::named(const char* name) const {
    return gameObject().name() == name;
}

void Counter::write(const std::string& value) {
    if (text) text->text = value;
}

void Counter::onChangeGold() {
    if (named("Gold")) write(player().getGoldString());
}

void Counter::onChangeRuby() {
    if (named("Ruby")) write(player().getRubyString());
}

void Counter::onChangeEnergy() {
    if (named("Energy")) write(std::to_string(player().energy));
}

void Counter::onChangeSkip() {
    if (named("Skip")) write(std::to_string(player().skip));
}

// Ends in the name refresh because the "nameinbg" line contains the level, which has to follow
// stat changes too.
void Counter::onChangePlayerStat() {
    const PlayerData& p = player();
    if (named("hp"))
        write(std::to_string(p.hp));
    else if (named("atk"))
        write(std::to_string(p.atk));
    else if (named("def"))
        write(std::to_string(p.def));
    else if (named("ExpSlider")) {
        if (slider) slider->fillAmount = p.getExpFloat();
    } else if (named("Exp"))
        write(std::to_string(p.getExpPercent()) + "%");
    else
        onChangePlayerName();
}

void Counter::onChangePlayerName() {
    // The stored level counts from zero: level 0 reads "Lv:1".
    if (named("nameinbg")) write("Lv:" + std::to_string(player().level + 1) + " " + player().name);
}

}  // namespace game
