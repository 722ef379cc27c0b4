/*
 * Renders each chosen entry in each chosen language with an engine of its own, and counts the
 * states not reached and the label problems. run settles the names, the folder and the log first,
 * then calls renderOne for each picture. renderOne sets up a player profile, drives the engine to
 * the entry's state, saves the picture and checks its texts. The pictures share process-wide
 * singletons, which are reset before and after each one, while a fixed seed and start time keep
 * runs comparable.
 */
#include "app/Gallery.h"

#include <algorithm>
#include <memory>
#include <set>
#include <system_error>

#include "app/GalleryEntries.h"
#include "app/GameContent.h"
#include "app/Screenshot.h"
#include "app/TextCheck.h"
#include "core/DataInst.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/StoredSettings.h"
#include "merge/Skill.h"
#include "road/FinityWarDataMgr.h"
#include "road/ThreeToOneManager.h"
#include "road/UIManagerData.h"
#include "services/CloudService.h"

namespace gb {
namespace {

constexpr std::uint32_t kSeed = 2024;
constexpr int kWidth = 540, kHeight = 960;

// The process-wide singletons a picture may have changed; each picture starts from fresh ones.
void resetSingletons() {
    DataInst<UserInfo>::Reset();
    DataInst<UIManagerData>::Reset();
    DataInst<Skill>::Reset();
    DataInst<FinityWarDataMgr>::Reset();
    DataInst<ThreeToOneManager>::Reset();
    GetConfig::ResetInst();
    CloudService::install(nullptr);  // the next use opens the next picture's (in-memory) leaderboard
}

// The items of `all` named in `names` (all of them when empty), in the order of `all`; an unknown name goes to
// `unknown`.
template <class T, class Name>
std::vector<const T*> select(const std::vector<T>& all, const std::vector<std::string>& names, Name nameOf,
                             std::string& unknown) {
    // The first loop only looks for unknown names, and the last one found is kept. The second
    // walks `all`, so the order and number of the names do not matter: "ko", "zh", "zh" gives zh,
    // ko. The pointers lead into `all`, which must outlive the result.
    std::vector<const T*> chosen;
    for (const std::string& name : names)
        if (std::none_of(all.begin(), all.end(), [&](const T& item) { return nameOf(item) == name; })) unknown = name;
    for (const T& item : all)
        if (names.empty() || std::find(names.begin(), names.end(), nameOf(item)) != names.end())
            chosen.push_back(&item);
    return chosen;
}

}  // namespace

const std::vector<Gallery::Language>& Gallery::languages() {
    static const std::vector<Language> all = {
        {"zh", UserInfo::CHINESE}, {"en", UserInfo::ENGLISH}, {"ko", UserInfo::KOREA}};
    return all;
}

int Gallery::run(const std::filesystem::path& outDir, const std::vector<std::string>& codes,
                 const std::vector<std::string>& only, std::FILE* out) {
    // Shared by both selections, so that one check stops the run before any folder is made.
    std::string unknown;
    const auto chosenLanguages = select(
        languages(), codes, [](const Language& l) { return std::string(l.code); }, unknown);
    const auto chosenEntries = select(
        GalleryEntries::all(), only, [](const GalleryEntry& e) { return e.name; }, unknown);
    if (!unknown.empty()) {
        std::fprintf(out, "gallery: no language or entry named '%s'\n", unknown.c_str());
        return -1;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    auto shot = Screenshot::create(kWidth, kHeight);
    // A folder that already exists sets no error in ec, so a gallery can be rendered again into
    // the same place.
    if (ec || !shot) {
        std::fprintf(out, "gallery: cannot write into %s\n", outDir.string().c_str());
        return -1;
    }
    std::filesystem::remove(outDir / "gallery.log", ec);
    Log::setFile(outDir / "gallery.log");
    Log::setEchoToStderr(false);

    int problems = 0, pictures = 0;
    std::set<std::string> distinct;
    for (const Language* language : chosenLanguages) {
        std::filesystem::create_directories(outDir / language->code, ec);
        for (const GalleryEntry* entry : chosenEntries) {
            const std::string picture = std::string(language->code) + "/" + entry->name + ".png";
            bool reached = true;
            const auto found = renderOne(*entry, *language, *shot, outDir / picture, reached);
            ++pictures;
            if (!reached) {
                ++problems;
                std::fprintf(out, "%s: the state was not reached (see gallery.log)\n", picture.c_str());
            }
            for (const TextProblem& p : found) {
                ++problems;
                // The key leaves out language and picture: the same text at the same path in ten
                // pictures counts as ten problems but one distinct label.
                distinct.insert(p.path + "\n" + p.text);
                std::fprintf(out, "%s: %s %s \"%s\"%s%s\n", picture.c_str(), TextProblem::kindName(p.kind),
                             p.path.c_str(), p.text.c_str(), p.detail.empty() ? "" : ": ", p.detail.c_str());
            }
            std::fflush(out);
        }
    }
    Log::setEchoToStderr(true);
    std::fprintf(out, "gallery: %d picture(s) in %s, %d problem(s), %zu distinct label(s)\n", pictures,
                 outDir.string().c_str(), problems, distinct.size());
    return problems;
}

std::vector<TextProblem> Gallery::renderOne(const GalleryEntry& entry, const Language& language, Screenshot& shot,
                                            const std::filesystem::path& file, bool& reached) {
    resetSingletons();
    EngineOptions options;
    // Each picture gets settings of its own in memory, so what one entry stores does not reach the
    // next.
    options.settings = StoredSettings::inMemory();
    options.clock = std::make_unique<ManualClock>(GalleryEntries::kNow);
    options.seed = kSeed;
    options.screenSize = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
    auto engine = std::make_unique<Engine>(std::move(options));
    GameContent::registerAll(*engine);
    GameContent::startServices(*engine);
    // The profile of a player who has just chosen the language at the first start.
    DataInst<UserInfo>::Inst().WriteFirstStartDefaults();
    DataInst<UserInfo>::Inst().CompleteFirstStart(std::string(language.stored));
    // Runs after the first-start defaults, so that the entry's values replace them, and before the
    // scene loads, so that its objects start with them.
    if (entry.prepare) entry.prepare(engine->settings());

    HeadlessDriver driver(*engine);
    reached = driver.loadScene(entry.scene);
    if (reached) {
        driver.step(2);
        // An entry without a reach function counts as reached once its scene has loaded. The
        // settle frames run even if reach fails, and the picture is still rendered, showing how
        // far the entry got.
        reached = !entry.reach || entry.reach(driver);
        driver.step(entry.settleFrames);
    }
    shot.render(*engine);
    // A picture that cannot be saved is reported like a state that was not reached.
    if (!shot.save(file)) reached = false;
    // The check needs both the rendered shot and the live engine, so it comes before quit.
    std::vector<TextProblem> problems = TextCheck(shot).run(*engine);
    engine->quit();
    engine.reset();
    // Comes after the engine is gone, so that its shutdown still finds the singletons it ran with.
    resetSingletons();
    return problems;
}

}  // namespace gb
