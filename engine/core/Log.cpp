/*
 * Sends each line to the sink if one is installed, otherwise to the file, standard error or both.
 * One mutex covers writing and changing the destination, so lines from several threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine::Log {
namespace {

// Built on first use, so logging works even during static initialization.
std::mutex& lineMutex() {
    static std::mutex m;
    return m;
}

Sink& sink() {
    static Sink s;
    return s;
}

struct LogFile {
    std::FILE* file = nullptr;
    bool mirror = false;
    ~LogFile() {
        if (file) std::fclose(file);
    }
};

LogFile& logFile() {
    static LogFile f;
    return f;
}

void write(std::string_view line, bool isError) {
    std::lock_guard lock(lineMutex());
    // The sink runs with the mutex held, so it must not log itself.
    if (sink()) {
        sink()(line, isError);
        return;
    }
    std::string text = isError ? "error: " : "";
    text.append(line);
    text.push_back('\n');
    LogFile& log = logFile();
    if (log.file) std::fwrite(text.data(), 1, text.size(), log.file);
    if (!log.file || isError || log.mirror) std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void info(std::string_view line) {
    write(line, false);
}
void error(std::string_view line) {
    write(line, true);
}
bool writeTo(const std::filesystem::path& file, bool mirror) {
    std::FILE* opened = std::fopen(file.string().c_str(), "w");
    // Leaves before anything is swapped, so a failed open keeps the current destination.
    if (!opened) return false;
    std::setvbuf(opened, nullptr, _IOLBF, 1024);  // a crash loses no finished line
    std::lock_guard lock(lineMutex());
    LogFile& log = logFile();
    if (log.file) std::fclose(log.file);
    log.file = opened;
    log.mirror = mirror;
    return true;
}

void closeFile() {
    std::lock_guard lock(lineMutex());
    LogFile& log = logFile();
    if (log.file) std::fclose(log.file);
    // Null sends write() back to standard error and keeps the destructor from closing the file
    // twice.
    log.file = nullptr;
    log.mirror = false;
}

void setSink(Sink s) {
    std::lock_guard lock(lineMutex());
    sink() = std::move(s);
}

}  // namespace engine::Log
