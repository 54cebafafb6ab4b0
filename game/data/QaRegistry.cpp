/*
 * Maps operation names to the functions behind them and converts their arguments and results
 * between text and values. Operations are added first, then call finds one by name and runs it;
 * its body can use the qa helpers to check the argument count, parse each argument and format the
 * result. Input that does not fit raises QaUsageError.
 */
#include "game/data/QaRegistry.h"

#include <charconv>
#include <cstdio>

namespace game {

void QaRegistry::add(std::string name, std::string usage, Operation op) {
    ops_[std::move(name)] = Entry{std::move(usage), std::move(op)};
}

bool QaRegistry::has(const std::string& name) const {
    return ops_.count(name) != 0;
}

std::string QaRegistry::call(const std::string& name, const Args& args) const {
    auto it = ops_.find(name);
    if (it == ops_.end()) throw QaUsageError("unknown operation " + name);
    // Whatever the operation throws passes through to the caller unchanged.
    return it->second.op(args);
}

std::vector<std::string> QaRegistry::describe() const {
    std::vector<std::string> lines;
    for (const auto& [name, entry] : ops_)
        lines.push_back(entry.usage.empty() ? name : name + " " + entry.usage);
    return lines;
}

namespace qa {

void expectArgs(const QaRegistry::Args& args, size_t count) {
    if (args.size() != count)
        throw QaUsageError("expected " + std::to_string(count) + " argument(s), got " +
                           std::to_string(args.size()));
}

int toInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "12x". A leading space or "+" is refused as well, and a number too large for int sets `ec`.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw QaUsageError("not an integer: " + text);
    return value;
}

float toFloat(const std::string& text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Exponent notation passes, so "1e3" reads as 1000.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw QaUsageError("not a number: " + text);
    return value;
}

bool toBool(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw QaUsageError("not a bool: " + text);
}

std::string text(bool value) {
    return value ? "true" : "false";
}
std::string text(int value) {
    return std::to_string(value);
}
std::string text(long long value) {
    return std::to_string(value);
}

std::string text(float value) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f gives "0.1", where to_string would give "0.100000".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace qa
}  // namespace game
