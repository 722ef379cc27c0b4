/*
 * Times reads and writes of stored settings, once against a database file and once in memory. The
 * file benchmarks each build a ScratchProfile before their loop, so creating the directory and
 * filling the store stay out of the measured time. Only the calls inside the state loop are timed,
 * and the profile's destructor cleans up after it.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/StoredSettings.h"
#include "engine/StoredWriteGroup.h"

namespace {

namespace fs = std::filesystem;

// A profile file of its own for each benchmark, removed afterwards.
class ScratchProfile {
public:
    explicit ScratchProfile(const char* name)
        : mDir(fs::temp_directory_path() / ("gb-bench-" + std::to_string(getpid()) + "-" + name)) {
        // A directory left by an earlier process with the same id and name would otherwise bring
        // its old contents into this run.
        fs::remove_all(mDir);
        mSettings = gb::StoredSettings::openFile(mDir / "profile.db");
        // Gives the store 200 keys to search through; the read benchmarks look up KEY100, which is
        // among them.
        for (int i = 0; i < 200; ++i) {
            mSettings->setInt("KEY" + std::to_string(i), i);
            mSettings->setString("KEY" + std::to_string(i), std::to_string(i));
        }
    }
    ~ScratchProfile() {
        // The settings object must go first: members are destroyed only after this body, so
        // without the reset the directory would be removed while the store was still open.
        mSettings.reset();
        fs::remove_all(mDir);
    }
    gb::StoredSettings& settings() { return *mSettings; }

private:
    fs::path mDir;
    std::unique_ptr<gb::StoredSettings> mSettings;
};

void BM_GetInt(benchmark::State& state) {
    ScratchProfile profile("get-int");
    const std::string key = "KEY100";
    for (auto _ : state) benchmark::DoNotOptimize(profile.settings().getInt(key, -1));
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    ScratchProfile profile("get-string");
    const std::string key = "KEY100";
    for (auto _ : state) benchmark::DoNotOptimize(profile.settings().getString(key));
}
BENCHMARK(BM_GetString);

void BM_SetIntToFile(benchmark::State& state) {
    ScratchProfile profile("set-int");
    const std::string key = "MYCOIN";
    int value = 0;
    // Counting up makes each write differ from the one before, so none repeats the stored value.
    for (auto _ : state) profile.settings().setInt(key, ++value);
}
BENCHMARK(BM_SetIntToFile);

void BM_SetStringToFile(benchmark::State& state) {
    ScratchProfile profile("set-string");
    const std::string key = "DOORDATA";
    std::string value(static_cast<std::size_t>(state.range(0)), 'd');
    for (auto _ : state) {
        value[0] = static_cast<char>('a' + state.iterations() % 26);
        profile.settings().setString(key, value);
    }
}
// Each Arg is the text's length in bytes; it must be at least 1 because the loop writes value[0].
BENCHMARK(BM_SetStringToFile)->Arg(16)->Arg(1024)->Arg(64 * 1024);

void BM_SetIntInMemory(benchmark::State& state) {
    auto settings = gb::StoredSettings::inMemory();
    const std::string key = "MYCOIN";
    int value = 0;
    for (auto _ : state) settings->setInt(key, ++value);
}
BENCHMARK(BM_SetIntInMemory);

// A whole save: six values that belong together, committed as one.
void BM_GroupOfSixToFile(benchmark::State& state) {
    ScratchProfile profile("group-six");
    const std::string keys[] = {"MYCOIN", "MYDIAMOND", "EXP", "EXPLV", "DOORDATA", "FLYBOXCOUNT"};
    int value = 0;
    for (auto _ : state) {
        // Declared inside the loop so that the group's destruction is part of each timed pass.
        gb::StoredWriteGroup save(profile.settings());
        ++value;
        for (const std::string& key : keys) profile.settings().setInt(key, value);
    }
}
BENCHMARK(BM_GroupOfSixToFile);

}  // namespace
