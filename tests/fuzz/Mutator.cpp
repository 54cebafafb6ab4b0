/*
 * Turns a folder of sample files into a stream of damaged variants for fuzz tests. The corpus is
 * read into memory in sorted order, a Mutator takes those strings over, and each next() copies one
 * and edits the copy a few times, so the seeds stay intact. Every random choice goes through
 * below() and its single generator, so adding, dropping or reordering a draw shifts the choices
 * that follow.
 */
#include "tests/fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fuzz {
namespace {

// Values at the edges of what the game's fields hold, and shapes that are
// not the expected kind at all.
const std::array<const char*, 16> boundaries = {
    "-1",         "0",     "1",    "99",  "100", "101", "2147483647", "-2147483648",
    "2147483648", "1e309", "-0.0", "3.5", "[]",  "{}",  "\"\"",       "null"};

}  // namespace

std::optional<std::chrono::milliseconds> longRun() {
    const char* asked = std::getenv("TW_FUZZ_SECONDS");
    // atoi gives 0 for text that is not a number, so such a value counts as unset, just like zero
    // or a negative.
    const int seconds = asked ? std::atoi(asked) : 0;
    if (seconds <= 0) return std::nullopt;
    return std::chrono::seconds(seconds);
}

std::vector<std::string> readCorpus(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no defined order; sorting fixes each seed's index, which the random
    // choices refer to.
    std::sort(files.begin(), files.end());
    std::vector<std::string> seeds;
    for (const auto& file : files) seeds.push_back(readFile(file));
    return seeds;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Mutator::Mutator(std::vector<std::string> seeds, std::uint32_t seed)
    : seeds_(std::move(seeds)), random_(seed) {
    // next() needs an element to index even when the corpus is empty, so one empty string stands
    // in.
    if (seeds_.empty()) seeds_.emplace_back();
}

std::size_t Mutator::below(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
}

std::string Mutator::next() {
    std::string text = seeds_[below(seeds_.size())];
    const std::size_t rounds = 1 + below(4);
    for (std::size_t i = 0; i < rounds; ++i) mutateOnce(text);
    return text;
}

void Mutator::mutateOnce(std::string& text) {
    // The position may equal the text's length: valid for inserting at the end, while a removal or
    // repeat there changes nothing.
    const std::size_t at = below(text.size() + 1);
    switch (below(6)) {
        case 0:  // flip a bit
            if (!text.empty()) text[at % text.size()] ^= static_cast<char>(1u << below(8));
            break;
        case 1:  // insert a byte
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(below(256)));
            break;
        case 2:  // remove a run
            text.erase(at, 1 + below(16));
            break;
        case 3:  // repeat a run
            text.insert(at, text.substr(at, 1 + below(64)));
            break;
        case 4:
            replaceNumber(text);
            break;
        default: {  // splice in a piece of another seed
            const std::string& other = seeds_[below(seeds_.size())];
            const std::size_t from = below(other.size() + 1);
            text.insert(at, other.substr(from, 1 + below(128)));
            break;
        }
    }
}

void Mutator::replaceNumber(std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = (text[i] >= '0' && text[i] <= '9') || text[i] == '-';
        // A number starts where the previous character is neither digit nor minus. The 5 of 12.5
        // follows a dot, so it is a start too: replacing it with -1 gives 12.-1, while starting at
        // the 1 replaces all four characters.
        if (digit && (i == 0 || !((text[i - 1] >= '0' && text[i - 1] <= '9') || text[i - 1] == '-')))
            starts.push_back(i);
    }
    if (starts.empty()) return;
    const std::size_t start = starts[below(starts.size())];
    std::size_t end = start + 1;
    while (end < text.size() &&
           ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == 'e'))
        ++end;
    text.replace(start, end - start, boundaries[below(boundaries.size())]);
}

}  // namespace fuzz
