#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine::Log {
namespace {

std::mutex& lineMutex() {
    static std::mutex m;
    return m;
}

Sink& sink() {
    static Sink s;
    return s;
}

void write(std::string_view line, bool isError) {
    std::lock_guard lock(lineMutex());
    if (sink()) {
        sink()(line, isError);
        return;
    }
    std::string text = isError ? "error: " : "";
    text.append(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void info(std::string_view line) { write(line, false); }
void error(std::string_view line) { write(line, true); }
void setSink(Sink s) {
    std::lock_guard lock(lineMutex());
    sink() = std::move(s);
}

}  // namespace engine::Log
