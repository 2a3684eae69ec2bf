#pragma once
// A run of the program from its start on the title screen, on the virtual
// clock, in a fresh working folder.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/about_box.h"
#include "frontend/front_end.h"
#include "frontend/name_dialog.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "game/thegame.h"
#include "scores/score_file.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::frontend {

// A player's score record with the given level scores (level, time, moves).
inline std::string player(const std::string& name, std::vector<std::array<int, 3>> levels = {}) {
    std::string record = scores::newPlayerRecord(scores::paddedName(name));
    for (const auto& [level, time, moves] : levels) record = scores::groupReplacement(record, level, time, moves);
    return record;
}

class FrontEndTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    game::Program program{rt.runtime()};
    FrontEnd front{program};

    // Starts the program: the title screen is built, loaded and shown.
    Welcm& start() {
        rt.runtime().dispatch([&] { front.start(); });
        return title();
    }
    // Starts the program and waits for the end of the title animation.
    Welcm& startAndWait() {
        start();
        rt.advance(7000);
        return title();
    }
    // Starts, waits and presses Play.
    Welcm& levelChooser() {
        startAndWait();
        testkit::click(*title().play);
        return title();
    }

    Welcm& title() { return *front.welcm.find(); }
    game::Thegame* game() { return program.thegame.find(); }
    Entername* nameDialog() { return front.entername.find(); }

    // The score file's path and its bytes.
    std::filesystem::path scoreFile() const { return rt.workDir / "bestscores"; }
    std::string fileBytes(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Stores a set-up score file whose first records are `records`, as given
    // (free records may stand among them); the rest are free.
    void storeRecords(const std::vector<std::string>& records) {
        scores::ScoreTable table;
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_TRUE(table.setRecord(static_cast<int>(i) + 1, records[i])) << "record " << i + 1;
        scores::ScoreFile file(rt.workDir);
        ASSERT_TRUE(file.save(table)) << file.error();
    }

    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> out;
        for (const auto& p : rt.sound.played) out.push_back(p.holder + " " + p.clip);
        return out;
    }
};

}  // namespace tumbrix::frontend
