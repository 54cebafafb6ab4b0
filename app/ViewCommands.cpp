// Console commands that look at and drive what is on screen: scenes,
// screenshots, the object tree, buttons, keys and the pointer.

#include "app/ViewCommands.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/VisibleRect.h"
#include "game/data/QaRegistry.h"

namespace app {
namespace {

using Line = Console::Line;

// The service is dereferenced unchecked, so the engine must provide an Input before `key` or
// `pointer` runs.
engine::Input& input(Console& c) {
    return *c.game().engine().service<engine::Input>();
}

// Rethrows the parser's usage error as a ConsoleError that names the command, so a refused word
// `abc` reads "pointer: not a number: abc".
float number(const std::string& word, const char* command) {
    try {
        return game::qa::toFloat(word);
    } catch (const game::QaUsageError&) {
        throw ConsoleError(std::string(command) + ": not a number: " + word);
    }
}

std::string number(float v) {
    char buf[32];
    // %g gives at most six significant digits without trailing zeros: 1.5 stays "1.5", 3 becomes
    // "3" and 1234567 becomes "1.23457e+06". The longest such text fits the buffer easily.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// " rect=X,Y,W,H": the widget's visible rectangle in whole canvas pixels,
// its edges rounded, so a click at X + W/2, Y + H/2 lands on it.
void printRect(std::ostream& out, const engine::GameObject& object) {
    const auto shown = engine::visibleRect(object);
    if (!shown) return;
    // The size is the difference of the rounded edges, not the rounded size: edges at 10.4 and
    // 20.6 give X=10 and W=21-10=11, while rounding the width 10.2 would give 10 and miss the
    // right edge.
    const long left = std::lround(shown->x), top = std::lround(shown->y);
    out << " rect=" << left << "," << top << "," << std::lround(shown->right()) - left << ","
        << std::lround(shown->bottom()) - top;
}

// A widget's text on one line: a line break shows as "\n".
std::string oneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// " touch=WxH" for a control a press at its centre reaches: the size of the
// area that presses it, followed by " crowded" where part of the fingertip
// at its middle presses something else.
void printTouch(std::ostream& out, engine::UiInput& ui, const engine::GameObject& object) {
    const auto shown = engine::visibleRect(object);
    if (!shown || ui.pressHandlerAt(shown->center()) != engine::pressHandlerOf(object)) return;
    const auto reach = engine::touchReach(ui, object);
    if (!reach) return;
    out << " touch=" << std::lround(reach->area.w) << "x" << std::lround(reach->area.h);
    if (!reach->owned) out << " crowded";
}

// One line per object: indentation by depth, name, position, then what a
// tester reads off widgets (text, button state) and where a widget shows.
void printTree(std::ostream& out, engine::UiInput& ui, const engine::GameObject& object, int depth) {
    out << std::string(depth * 2, ' ') << object.name();
    if (!object.activeSelf()) out << " [inactive]";
    const auto p = object.transform().position;
    out << " (" << number(p.x) << "," << number(p.y) << ")";
    // A control that takes presses (a button, a slider, a hold pad) shows
    // its touch area, unless it is a button switched off.
    bool presses = engine::pressHandlerOf(object) != nullptr && object.activeInHierarchy();
    for (const auto& component : object.components()) {
        if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
            out << " text=\"" << oneLine(text->plainText()) << "\" font=" << std::lround(text->fontSize);
            if (std::lround(text->drawnSize()) != std::lround(text->fontSize))
                out << " drawn=" << std::lround(text->drawnSize());
            if (!text->fits()) out << " clipped";
        } else if (const auto* b = dynamic_cast<const engine::Button*>(component.get())) {
            out << " button" << (b->interactable ? "" : " [not interactable]");
            presses = presses && b->interactable;
        }
    }
    printRect(out, object);
    if (presses) printTouch(out, ui, object);
    out << "\n";
    if (!object.activeSelf()) return;  // the active tree only
    for (const auto* child : object.children()) printTree(out, ui, *child, depth + 1);
}

// A key's name as the window names it; a console word has no spaces, so
// "Left_Ctrl" stands for "Left Ctrl".
std::string keyName(std::string word) {
    for (char& c : word)
        if (c == '_') c = ' ';
    return word;
}

// The text a keyboard types for a stroke of `name`: a letter (capital while
// Shift is held), a digit or a space; nothing while Ctrl is held.
std::string typedBy(const engine::Input& keys, const std::string& name) {
    if (keys.ctrlHeld()) return "";
    if (name == "Space") return " ";
    if (name.size() != 1 || !std::isalnum(static_cast<unsigned char>(name[0]))) return "";
    const bool shift = keys.keyHeld("Left Shift") || keys.keyHeld("Right Shift");
    return std::string(
        1, shift ? name[0] : static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
}

// The active scene is searched first, so an object there hides one with the same path in the
// persistent scene. Returns null when neither has it.
engine::GameObject* findObject(Console& c, const std::string& path) {
    auto& scenes = c.game().engine().scenes();
    if (auto* active = scenes.activeScene())
        if (auto* found = active->find(path)) return found;
    return scenes.persistentScene().find(path);
}

}  // namespace

void addViewCommands(Console& console) {
    console.addCommand("scene", "NAME", [&console](const Line& l) {
        if (l.words.size() != 1) throw ConsoleError("usage: scene NAME");
        auto& scenes = console.game().engine().scenes();
        if (!scenes.hasScene(l.words[0])) throw ConsoleError("unknown scene: " + l.words[0]);
        scenes.loadScene(l.words[0]);
    });
    console.addCommand("screenshot", "PATH", [&console](const Line& l) {
        if (l.words.size() != 1) throw ConsoleError("usage: screenshot PATH");
        auto* platform = console.game().platform();
        if (!platform || !platform->screenshot(console.game().collectFrame(), l.words[0]))
            console.out() << "error: NO_WINDOW\n";
    });
    console.addCommand("tree", "[PATH]", [&console](const Line& l) {
        if (l.words.size() > 1) throw ConsoleError("usage: tree [PATH]");
        auto& scenes = console.game().engine().scenes();
        if (l.words.empty()) {
            for (const engine::Scene* scene : {&scenes.persistentScene(), scenes.activeScene()}) {
                if (!scene) continue;
                for (const auto* root : scene->roots())
                    printTree(console.out(), console.game().ui(), *root, 0);
            }
            return;
        }
        auto* object = findObject(console, l.words[0]);
        if (!object) throw ConsoleError("tree: no object " + l.words[0]);
        printTree(console.out(), console.game().ui(), *object, 0);
    });
    console.addCommand("press", "PATH", [&console](const Line& l) {
        if (l.words.size() != 1) throw ConsoleError("usage: press PATH");
        auto* object = findObject(console, l.words[0]);
        if (!object) throw ConsoleError("press: no object " + l.words[0]);
        auto* button = object->getComponent<engine::Button>();
        if (!button) throw ConsoleError("press: " + l.words[0] + " is not a button");
        if (!button->press()) console.out() << "error: NOT_PRESSABLE\n";
    });
    console.addCommand("key", "NAME down|up|repeat", [&console](const Line& l) {
        const std::string how = l.words.size() == 2 ? l.words[1] : "";
        if (how != "down" && how != "up" && how != "repeat")
            throw ConsoleError("usage: key NAME down|up|repeat");
        const std::string name = keyName(l.words[0]);
        auto& keys = input(console);
        if (how == "up") return keys.setKey(name, false);
        const bool typing = how == "repeat" ? keys.keyHeld(name) : !keys.keyHeld(name);
        if (how == "repeat")
            keys.repeatKey(name);
        else
            keys.setKey(name, true);
        if (const std::string typed = typedBy(keys, name); typing && !typed.empty()) keys.pushText(typed);
    });
    console.addCommand("pointer", "X Y down|move|up", [&console](const Line& l) {
        using K = engine::Input::PointerEvent::Kind;
        if (l.words.size() != 3) throw ConsoleError("usage: pointer X Y down|move|up");
        const std::string& what = l.words[2];
        K kind;
        if (what == "down")
            kind = K::Down;
        else if (what == "move")
            kind = K::Move;
        else if (what == "up")
            kind = K::Up;
        else
            throw ConsoleError("usage: pointer X Y down|move|up");
        input(console).pushPointer({kind, {number(l.words[0], "pointer"), number(l.words[1], "pointer")}});
    });
}

}  // namespace app
