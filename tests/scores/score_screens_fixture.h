#pragma once
// A run of the game with the score screens, the game screen open on a level
// and the score file in the run's working folder.

#include <fstream>
#include <string>

#include "game/game_fixture.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "scores/score_file.h"
#include "scores/score_screens.h"

namespace tumbrix::scores {

class ScoreScreensTest : public game::GameScreenTest {
protected:
    ScoreScreens screens{program};
    ScoreFile file{rt.workDir};

    // A player's record with one level played.
    static std::string player(const std::string& name, int level, int time, int moves) {
        return groupReplacement(newPlayerRecord(paddedName(name)), level, time, moves);
    }
    // Writes a table holding `records`, inserted in this order.
    void storeTable(const std::vector<std::string>& records) {
        ScoreTable table;
        for (const std::string& r : records) EXPECT_TRUE(table.insert(r));
        ASSERT_TRUE(file.save(table)) << file.error();
    }
    ScoreTable table() {
        ScoreTable t;
        EXPECT_TRUE(file.load(t)) << file.error();
        return t;
    }
    std::string bytes() {
        std::ifstream in(file.path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Ends a game of `level` as the win path does: the dialog opens when the
    // level score beats `scoretobeat`, and the game screen is disabled.
    void win(int level, int time, int moves) {
        game::Thegame& screen = open(level);
        // The winning turn ends on the active game screen.
        EXPECT_EQ(testkit::activeScreen({&screen.screen()}), &screen.screen());
        program.state.timescore = static_cast<std::int16_t>(time);
        program.state.movesscore = static_cast<std::int16_t>(moves);
        rt.sound.played.clear();
        rt.runtime().dispatch([&] {
            if (time + moves > program.state.scoretobeat && program.showNewScoreDialog &&
                program.showNewScoreDialog())
                screen.screen().setEnabled(false);
        });
    }
    // The game screen's score button, before a game's Start.
    void pressScoreButton() {
        if (!program.thegame.exists()) open(1);
        rt.sound.played.clear();
        testkit::click(game().scoro());
    }
    // A player chosen in the name dialog, with or without a stored record.
    void choosePlayer(const std::string& name, bool hasRecord, int levelScore = 0) {
        program.state.nameselected = 1;
        program.state.playername = name;
        program.state.hasrecord = hasRecord ? 1 : 0;
        program.state.scoretobeat = static_cast<std::int16_t>(levelScore);
    }
    // Record n of the file as stored: length prefix and text.
    std::string recordBytes(int n) { return bytes().substr(static_cast<std::size_t>(n - 1) * 157, 157); }
    static std::string stored(const std::string& text) { return std::string("\x9b\0", 2) + text; }

    Congrat* congrat() { return screens.congrat.find(); }
    Besttime* besttime() { return screens.besttime.find(); }
    bool gameEnabled() { return game().screen().enabled(); }
};

}  // namespace tumbrix::scores
