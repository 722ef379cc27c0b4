/*
 * Fills a temporary resource folder with good and damaged word lists and checks both the collected
 * words and the logged warnings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "progression/ForbiddenWords.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

TEST(ForbiddenWordsTest, ADamagedListIsNamedInTheLogAndTheOthersStillCount) {
    // The process id keeps runs side by side apart, and a folder left by an earlier run is cleared
    // first.
    const fs::path root = fs::temp_directory_path() / ("gb-words-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / ForbiddenWords::kFolder);
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(root / ForbiddenWords::kFolder / name, std::ios::binary) << bytes;
    };
    // Mixes both kinds of line ending; the last list has none at all.
    write("a_good.txt", "badword\r\nworse\n");
    write("b_empty.txt", "\n \n");
    // The length is given because the text would otherwise end at the zero byte after "x".
    write("c_garbage.txt", std::string("x\0\xff\xfe\x80y", 6));
    write("d_good.txt", "worst");

    test::LogCapture log;
    EngineOptions options;
    options.resourceDir = root;
    Engine engine(std::move(options));
    std::vector<std::string> words;
    ForbiddenWords::AppendTo(words);

    EXPECT_EQ(words, (std::vector<std::string>{"badword", "worse", "worst"}));
    const std::vector<std::string> warnings = log.warnings();
    // The file names begin with a to d so that words and warnings have one expected order.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("b_empty.txt"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("c_garbage.txt"), std::string::npos) << warnings[1];
    fs::remove_all(root);
}

}  // namespace
}  // namespace gb
