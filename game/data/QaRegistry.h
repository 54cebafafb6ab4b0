#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

/// A console argument that does not fit its operation (a word where a number
/// belongs, a missing argument, an unknown enum member). The console prints
/// it on standard error and exits with status 2.
class QaUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Operations that QA, tests and bots call by the game's own names through
/// the console's `call NAME ARGS...`. An operation returns the text to print
/// ("true", a number, a JSON text, "ok" for none); a GameError it throws is
/// printed as "error: CODE" and the script goes on.
class QaRegistry {
  public:
    using Args = std::vector<std::string>;
    using Operation = std::function<std::string(const Args&)>;

    /// Registers `name` ("PlayerData.addGold"); `usage` lists its arguments
    /// for `help` ("AMOUNT"). A second registration of a name replaces it.
    void add(std::string name, std::string usage, Operation op);
    bool has(const std::string& name) const;
    /// Runs the operation; throws QaUsageError for an unknown name.
    std::string call(const std::string& name, const Args& args) const;
    /// "NAME USAGE" lines, sorted.
    std::vector<std::string> describe() const;

  private:
    struct Entry {
        std::string usage;
        Operation op;
    };
    std::map<std::string, Entry> ops_;
};

/// Argument and result helpers for operation bodies.
namespace qa {

void expectArgs(const QaRegistry::Args& args, size_t count);
int toInt(const std::string& text);
float toFloat(const std::string& text);
bool toBool(const std::string& text);  // "true"/"false"/"1"/"0"
std::string text(bool value);
std::string text(int value);
std::string text(long long value);
std::string text(float value);
inline const std::string ok = "ok";

/// An enumeration member by name or by number, through a name table in
/// member order starting at value 0.
template <class E>
E toEnum(const std::string& arg, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == arg) return static_cast<E>(i);
    int value = toInt(arg);
    if (value < 0 || static_cast<size_t>(value) >= names.size()) throw QaUsageError("no member " + arg);
    return static_cast<E>(value);
}

}  // namespace qa
}  // namespace game
