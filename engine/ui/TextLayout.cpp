/*
 * Turns styled runs into positioned ones in three steps: split cuts them into measured words,
 * spaces and breaks, breakLines groups these into lines, and layoutText aligns each line and joins
 * neighbours of one look. Pieces point into the caller's runs and lines point into the pieces, so
 * both must stay alive and unmoved until the placed runs have copied the text.
 */
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

/// A word, a stretch of spaces or a line break, in one look.
struct Piece {
    const TextRun* run;
    std::string_view text;
    bool space = false, newline = false;
    float width = 0;
};

std::vector<Piece> split(const std::vector<TextRun>& runs, float size, const TextMeasure& m) {
    std::vector<Piece> pieces;
    for (auto& run : runs) {
        std::string_view s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                pieces.push_back({&run, {}, false, true});
                ++i;
                continue;
            }
            // Only the space character separates words; a tab, for example, is measured as part of
            // a word.
            bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            std::string_view text = s.substr(i, j - i);
            pieces.push_back({&run, text, space, false, m.width(text, size, run.bold)});
            i = j;
        }
    }
    return pieces;
}

using Line = std::vector<const Piece*>;

std::vector<Line> breakLines(const std::vector<Piece>& pieces, float maxWidth, bool wrap) {
    // Starting with one line means empty text still counts as one line high, and a trailing break
    // adds an empty line.
    std::vector<Line> lines(1);
    float width = 0;
    bool wrapped = false;  // the current line began at a wrap point
    for (auto& p : pieces) {
        if (p.newline) {
            lines.emplace_back(), width = 0, wrapped = false;
            continue;
        }
        // In a width of 100, a word of 50, a space of 10 and another 50 make 110, so the second
        // word moves down and the space is dropped. A word too wide for an empty line stays there.
        if (wrap && !p.space && !lines.back().empty() && width + p.width > maxWidth) {
            while (!lines.back().empty() && lines.back().back()->space) lines.back().pop_back();
            lines.emplace_back(), width = 0, wrapped = true;
        }
        if (p.space && wrapped && lines.back().empty()) continue;
        lines.back().push_back(&p);
        width += p.width;
    }
    return lines;
}

}  // namespace

float alignFactor(TextAnchor a, bool vertical) {
    int i = static_cast<int>(a);
    // The enum runs in rows of three: MiddleRight is 5, giving column 2 (factor 1) and row 1
    // (factor 0.5).
    return 0.5f * float(vertical ? i / 3 : i % 3);
}

std::vector<PlacedRun> layoutText(const std::vector<TextRun>& runs, const UiRect& rect,
                                  const TextStyle& style, const TextMeasure& measure) {
    auto pieces = split(runs, style.size, measure);
    auto lines = breakLines(pieces, rect.w, style.wrap);
    float lineHeight = measure.lineHeight(style.size) * style.lineSpacing;
    // When the block is taller than the rectangle the free room is negative, so a centred block
    // overflows equally at both ends.
    float y = rect.y + (rect.h - lineHeight * float(lines.size())) * alignFactor(style.anchor, true);
    std::vector<PlacedRun> placed;
    for (auto& line : lines) {
        float lineWidth = 0;
        for (auto* p : line) lineWidth += p->width;
        float x = rect.x + (rect.w - lineWidth) * alignFactor(style.anchor, false);
        // Reset for each line, so a run is never joined to one on the line above.
        const Piece* last = nullptr;
        for (auto* p : line) {
            if (last && last->run->color == p->run->color && last->run->bold == p->run->bold) {
                placed.back().run.text += p->text;
                placed.back().width += p->width;
            } else {
                placed.push_back(
                    {{std::string(p->text), p->run->color, p->run->bold}, x, y, p->width, lineHeight});
            }
            x += p->width, last = p;
        }
        // Empty lines place nothing but still move down.
        y += lineHeight;
    }
    return placed;
}

}  // namespace engine
