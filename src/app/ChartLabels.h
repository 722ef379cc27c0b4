#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace gb {

// Writes short texts onto a picture in the game's font at one size; draws nothing (logged once) without a font.
class ChartLabels {
public:
    explicit ChartLabels(SDL_Surface& target, int pixelSize = 16);
    ~ChartLabels();
    ChartLabels(const ChartLabels&) = delete;
    ChartLabels& operator=(const ChartLabels&) = delete;

    enum class Align { Left, Right, Centre };
    // Draws `text` with its top edge at y; x is its left edge, right edge or centre as `align` says.
    void draw(const std::string& text, int x, int y, SDL_Color color, Align align = Align::Left);

private:
    SDL_Surface& mTarget;
    TTF_Font* mFont = nullptr;
    bool mStartedTtf = false;
};

}  // namespace gb
