/*
 * Turns marked-up text into a picture in three passes. split cuts the parsed runs into coloured
 * pieces that must not be broken, wrap gathers these into lines by their measured width, and
 * render sizes the surface to the widest line and copies the pieces in from left to right. widthOf
 * supplies the widths for wrapping, alignment and the position of each piece.
 */
#include "app/RichTextSurface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/RichText.h"
#include "engine/Utf8.h"

namespace gb {
namespace {

// A piece of one colour that is never broken: a word with its trailing spaces, or one full-width character.
struct Piece {
    std::string text;
    SDL_Color color;
    bool newline = false;  // a line break before the piece
};

// Channels are clamped to 0..1 and rounded to the nearest byte: 0.5 becomes 128. A run without a
// colour takes the base one.
SDL_Color toSdl(const std::optional<Color>& colour, SDL_Color base) {
    if (!colour) return base;
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {channel(colour->r), channel(colour->g), channel(colour->b), channel(colour->a)};
}

bool sameColour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The newline flag outlives a run, so a break at the end of one run applies to the first piece of
// the next. A piece also ends with its run, because it holds a single colour.
std::vector<Piece> split(const std::vector<RichText::Run>& runs, SDL_Color base) {
    std::vector<Piece> pieces;
    bool newline = false;
    for (const RichText::Run& run : runs) {
        const SDL_Color colour = toSdl(run.color, base);
        std::string_view rest = run.text;
        std::string word;
        // Emits the collected word and uses up the pending newline. With no word it returns early
        // and keeps the flag for the next piece.
        auto flush = [&] {
            if (word.empty()) return;
            pieces.push_back({word, colour, newline});
            word.clear();
            newline = false;
        };
        while (!rest.empty()) {
            size_t n = Utf8::sequenceLength(rest);
            // Steps over one byte when no sequence length is found; otherwise the loop would not
            // end.
            if (n == 0) n = 1;
            const std::string_view glyph = rest.substr(0, n);
            rest.remove_prefix(n);
            if (glyph == "\n") {
                flush();
                newline = true;
            } else if (Utf8::isWide(glyph)) {
                // Closing the word before and after a wide character lets a line break on either
                // side of it.
                flush();
                word = glyph;
                flush();
            } else {
                // A word ends at the first other character after its spaces, so "ab cd" gives "ab
                // " and "cd".
                if (glyph != " " && !word.empty() && word.back() == ' ') flush();
                word += glyph;
            }
        }
        flush();
    }
    return pieces;
}

// Text that cannot be measured counts as 0 wide.
int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

using Line = std::vector<Piece>;

// Fills lines greedily. It starts with one empty line, so lines.back() is valid from the start and
// empty input still yields a line.
std::vector<Line> wrap(TTF_Font* font, const std::vector<Piece>& pieces, int wrapWidth) {
    std::vector<Line> lines(1);
    int width = 0;
    for (const Piece& piece : pieces) {
        const int w = widthOf(font, piece.text);
        // An empty line takes a piece of any width, so one wider than wrapWidth sticks out instead
        // of being cut. With wrapWidth 100 and pieces of 60, 30 and 20, the third makes 110 and
        // starts a new line.
        if (piece.newline || (wrapWidth > 0 && !lines.back().empty() && width + w > wrapWidth)) {
            lines.emplace_back();
            width = 0;
        }
        Line& line = lines.back();
        // Neighbours of one colour are joined, so render draws them with a single call.
        if (!line.empty() && sameColour(line.back().color, piece.color))
            line.back().text += piece.text;
        else
            line.push_back(piece);
        width += w;
    }
    return lines;
}

}  // namespace

SDL_Surface* RichTextSurface::render(TTF_Font* font, std::string_view markup, SDL_Color base, int wrapWidth,
                                     int align) {
    const std::vector<Line> lines = wrap(font, split(RichText::parse(markup).runs, base), wrapWidth);
    std::vector<int> widths;
    int widest = 0;
    // Lines are measured again because joined text can differ in width from the sum of its pieces,
    // for instance through kerning.
    for (const Line& line : lines) {
        int w = 0;
        for (const Piece& piece : line) w += widthOf(font, piece.text);
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    const int skip = TTF_FontLineSkip(font);
    // Empty text ends here, as its single line is 0 wide.
    if (widest <= 0 || skip <= 0) return nullptr;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, widest, skip * static_cast<int>(lines.size()), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 0, 0, 0, 0));
    const float share = align == TTF_WRAPPED_ALIGN_CENTER ? 0.5f : align == TTF_WRAPPED_ALIGN_RIGHT ? 1.0f : 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        // With the widest line at 100, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        int x = static_cast<int>((widest - widths[i]) * share);
        for (const Piece& piece : lines[i]) {
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), piece.color);
            if (!glyphs) continue;
            // Copied, not blended: the target is transparent and the pieces do not overlap.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // The blit may write the clipped rectangle back into `at`, so the pen position is kept
            // apart in x.
            SDL_Rect at{x, skip * static_cast<int>(i), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, target, &at);
            x += widthOf(font, piece.text);
            SDL_FreeSurface(glyphs);
        }
    }
    return target;
}

}  // namespace gb
