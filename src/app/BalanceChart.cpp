/*
 * Draws a self-play run's money, income and build price over time on a logarithmic scale and saves
 * it as a PNG. write finds the highest value to size the Plot, which maps minutes and powers of
 * ten to pixels for everything drawn afterwards. Grid, new-car lines and curves go through a
 * software renderer into a surface; the labels are then put straight onto that surface before it
 * is encoded. Amounts arrive as digit strings and pass through log10Of.
 */
#include "app/BalanceChart.h"

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ChartLabels.h"
#include "autoplay/AutoPlaySummary.h"
#include "engine/Log.h"

namespace gb {
namespace {

constexpr int kMargin = 60;  // room for the axis labels and the legend
constexpr int kMinuteStep = 5;
constexpr size_t kLeadingDigits = 12;

using Sample = AutoPlaySummary::Sample;

// Maps data to pixels inside the margins. The lower bounds of 1 prevent a division by zero for a
// run that ends at minute 0.
struct Plot {
    int minutes;
    double decades;
    int x(double minute) const {
        return kMargin + static_cast<int>(minute * (BalanceChart::kWidth - 2 * kMargin) / std::max(minutes, 1));
    }
    // Pixel rows grow downwards, so the value is subtracted from the bottom edge: 0 lands on the
    // bottom margin and the top decade on the upper one.
    int y(double log10) const {
        return BalanceChart::kHeight - kMargin -
               static_cast<int>(log10 * (BalanceChart::kHeight - 2 * kMargin) / std::max(decades, 1.0));
    }
};

// The member pointer chooses which amount of each sample to plot. Lines join neighbouring samples,
// so a curve with fewer than two draws nothing.
void series(SDL_Renderer* renderer, const Plot& plot, const std::vector<Sample>& curve,
            const std::string Sample::*value, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    for (size_t i = 1; i < curve.size(); ++i)
        SDL_RenderDrawLine(renderer, plot.x(curve[i - 1].minute), plot.y(BalanceChart::log10Of(curve[i - 1].*value)),
                           plot.x(curve[i].minute), plot.y(BalanceChart::log10Of(curve[i].*value)));
}

constexpr SDL_Color kMoney{66, 165, 245, 255}, kIncome{102, 187, 106, 255}, kPrice{239, 83, 80, 255},
    kNewCar{255, 214, 0, 255}, kInk{210, 214, 224, 255};

// Powers of ten up the left side, minutes along the bottom, and a legend of the series over the plot.
void label(SDL_Surface& surface, const Plot& plot) {
    ChartLabels labels(surface);
    for (int decade = 0; decade <= static_cast<int>(plot.decades); ++decade)
        labels.draw("1e" + std::to_string(decade), kMargin - 6, plot.y(decade) - 9, kInk, ChartLabels::Align::Right);
    for (int minute = 0; minute <= plot.minutes; minute += kMinuteStep)
        labels.draw(std::to_string(minute), plot.x(minute), BalanceChart::kHeight - kMargin + 6, kInk,
                    ChartLabels::Align::Centre);
    labels.draw("minute", BalanceChart::kWidth - kMargin, BalanceChart::kHeight - kMargin + 26, kInk,
                ChartLabels::Align::Right);
    labels.draw("coins (log scale)", 8, 8, kInk);
    const std::pair<const char*, SDL_Color> legend[] = {
        {"money", kMoney}, {"income per minute", kIncome}, {"build price", kPrice}, {"new car", kNewCar}};
    // Entries start at 220 and step by 190, so a longer name or a fifth series needs the spacing
    // checked against the chart's width.
    int x = kMargin + 160;
    for (const auto& [name, color] : legend) {
        const SDL_Rect swatch{x, 16, 24, 4};
        SDL_FillRect(&surface, &swatch, SDL_MapRGBA(surface.format, color.r, color.g, color.b, 255));
        labels.draw(name, x + 30, 8, kInk);
        x += 190;
    }
}

}  // namespace

// Works on the text because an amount may have more digits than a double can hold. Only the first
// 12 digits are converted and each remaining digit adds 1: a 1 followed by 15 zeros gives 11 + 4 =
// 15. Empty text, zero, and text with a sign or point return 0, the chart's baseline.
double BalanceChart::log10Of(const std::string& digits) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const std::string lead = digits.substr(0, kLeadingDigits);
    const double value = std::stod(lead);
    if (value <= 0) return 0;
    return std::log10(value) + static_cast<double>(digits.size() - lead.size());
}

bool BalanceChart::write(const AutoPlaySummary& summary, const std::filesystem::path& file) {
    // RGBA32 fixes the byte order as red, green, blue, alpha on any platform, which is what the
    // PNG writer expects for four channels.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!renderer) {
        Log::error(std::string("BalanceChart: no picture to draw on: ") + SDL_GetError());
        return false;
    }
    const std::vector<Sample>& curve = summary.curve();
    // Starting at 1 keeps at least one decade on the axis; rounding up then leaves room above the
    // curves, so a top of 4.3 gives 5 decades.
    double top = 1;
    for (const Sample& s : curve) top = std::max({top, log10Of(s.money), log10Of(s.income), log10Of(s.nextPrice)});
    const Plot plot{curve.empty() ? 1 : curve.back().minute, std::ceil(top)};
    SDL_SetRenderDrawColor(renderer, 24, 28, 38, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 70, 76, 92, 255);
    for (int decade = 0; decade <= static_cast<int>(plot.decades); ++decade)
        SDL_RenderDrawLine(renderer, kMargin, plot.y(decade), kWidth - kMargin, plot.y(decade));
    SDL_SetRenderDrawColor(renderer, kNewCar.r, kNewCar.g, kNewCar.b, 255);
    // Marks each sample where the best car so far is beaten: highest cars 1, 1, 2, 2, 4 give lines
    // at the first, third and fifth. Drawn before the curves so that those stay on top.
    int car = 0;
    for (const Sample& s : curve) {
        if (s.highestCar > car)
            SDL_RenderDrawLine(renderer, plot.x(s.minute), kMargin, plot.x(s.minute), kHeight - kMargin);
        car = std::max(car, s.highestCar);
    }
    series(renderer, plot, curve, &Sample::money, kMoney);
    series(renderer, plot, curve, &Sample::income, kIncome);
    series(renderer, plot, curve, &Sample::nextPrice, kPrice);
    // Presenting carries out any queued drawing, so the surface holds the finished plot before the
    // labels are written over it. The renderer must also go before the surface it draws on.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    label(*surface, plot);
    // The pitch is passed as the row stride, so padding at the end of a row does no harm; a result
    // of 0 means the file was not written.
    if (!stbi_write_png(file.c_str(), kWidth, kHeight, 4, surface->pixels, surface->pitch)) {
        Log::error("BalanceChart: cannot write " + file.string());
        return false;
    }
    Log::info("BalanceChart: wrote " + file.string());
    return true;
}

}  // namespace gb
