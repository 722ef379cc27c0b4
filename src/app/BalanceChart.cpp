#include "app/BalanceChart.h"

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPlaySummary.h"
#include "engine/Log.h"

namespace gb {
namespace {

constexpr int kMargin = 40;
constexpr size_t kLeadingDigits = 12;

using Sample = AutoPlaySummary::Sample;

struct Plot {
    int minutes;
    double decades;
    int x(double minute) const {
        return kMargin + static_cast<int>(minute * (BalanceChart::kWidth - 2 * kMargin) / std::max(minutes, 1));
    }
    int y(double log10) const {
        return BalanceChart::kHeight - kMargin -
               static_cast<int>(log10 * (BalanceChart::kHeight - 2 * kMargin) / std::max(decades, 1.0));
    }
};

void series(SDL_Renderer* renderer, const Plot& plot, const std::vector<Sample>& curve,
            const std::string Sample::*value, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    for (size_t i = 1; i < curve.size(); ++i)
        SDL_RenderDrawLine(renderer, plot.x(curve[i - 1].minute), plot.y(BalanceChart::log10Of(curve[i - 1].*value)),
                           plot.x(curve[i].minute), plot.y(BalanceChart::log10Of(curve[i].*value)));
}

}  // namespace

double BalanceChart::log10Of(const std::string& digits) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const std::string lead = digits.substr(0, kLeadingDigits);
    const double value = std::stod(lead);
    if (value <= 0) return 0;
    return std::log10(value) + static_cast<double>(digits.size() - lead.size());
}

bool BalanceChart::write(const AutoPlaySummary& summary, const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!renderer) {
        Log::error(std::string("BalanceChart: no picture to draw on: ") + SDL_GetError());
        return false;
    }
    const std::vector<Sample>& curve = summary.curve();
    double top = 1;
    for (const Sample& s : curve) top = std::max({top, log10Of(s.money), log10Of(s.income), log10Of(s.nextPrice)});
    const Plot plot{curve.empty() ? 1 : curve.back().minute, std::ceil(top)};
    SDL_SetRenderDrawColor(renderer, 24, 28, 38, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 70, 76, 92, 255);
    for (int decade = 0; decade <= static_cast<int>(plot.decades); ++decade)
        SDL_RenderDrawLine(renderer, kMargin, plot.y(decade), kWidth - kMargin, plot.y(decade));
    SDL_SetRenderDrawColor(renderer, 255, 214, 0, 255);
    int car = 0;
    for (const Sample& s : curve) {
        if (s.highestCar > car)
            SDL_RenderDrawLine(renderer, plot.x(s.minute), kMargin, plot.x(s.minute), kHeight - kMargin);
        car = std::max(car, s.highestCar);
    }
    series(renderer, plot, curve, &Sample::money, {66, 165, 245, 255});
    series(renderer, plot, curve, &Sample::income, {102, 187, 106, 255});
    series(renderer, plot, curve, &Sample::nextPrice, {239, 83, 80, 255});
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    if (!stbi_write_png(file.c_str(), kWidth, kHeight, 4, surface->pixels, surface->pitch)) {
        Log::error("BalanceChart: cannot write " + file.string());
        return false;
    }
    Log::info("BalanceChart: wrote " + file.string());
    return true;
}

}  // namespace gb
