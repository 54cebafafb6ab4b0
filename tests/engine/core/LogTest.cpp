/*
 * Sends one plain and one error line through the log, once without and once with mirroring, and
 * compares the file with what reached standard error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every line reaches the file; standard error keeps the errors, and with
// the mirror every line.
TEST(Log, WithAFileStandardErrorCarriesOnlyErrorsUnlessMirrored) {
    // The random suffix keeps test runs at the same time from writing to one file.
    const fs::path file =
        fs::temp_directory_path() / ("tw-log-" + std::to_string(std::random_device{}()) + ".txt");
    for (const bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        ASSERT_TRUE(Log::writeTo(file, mirror));
        testing::internal::CaptureStderr();
        Log::info("addExp 20");
        Log::error("cannot save");
        const std::string stderrText = testing::internal::GetCapturedStderr();
        // Closed before reading, so that no line is still waiting in a buffer.
        Log::closeFile();
        EXPECT_EQ(contents(file), "addExp 20\nerror: cannot save\n");  // emptied at each opening
        EXPECT_EQ(stderrText, mirror ? "addExp 20\nerror: cannot save\n" : "error: cannot save\n");
    }
    fs::remove(file);
    // The file has just been removed, so the folders in this path do not exist and opening reports
    // failure.
    EXPECT_FALSE(Log::writeTo(file / "no-such-folder" / "log.txt", false));
}

}  // namespace
}  // namespace engine
