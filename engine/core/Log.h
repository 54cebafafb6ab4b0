#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The engine log: plain lines on standard error, normal or error, nothing
/// else. Tests may install a sink to read what was logged.
namespace Log {

void info(std::string_view line);
void error(std::string_view line);

/// Replaces where lines go (nullptr restores standard error). The sink gets
/// the line and whether it is an error. Not thread-safe against concurrent
/// logging; install it before starting threads.
using Sink = std::function<void(std::string_view line, bool isError)>;
void setSink(Sink sink);

}  // namespace Log
}  // namespace engine
