// The score window's top-three box with its fourteen buttons, and Reset
// Scores.
#include "game/program.h"
#include "game/score_rules.h"
#include "scores/besttime.h"
#include "scores/score_file.h"
#include "scores/score_screens.h"

namespace tumbrix::scores {

void Besttime::lv_Click(int level) {
    if (screens_.soundOn()) clk->play();
    topThreeOfLevel(level);
}

void Besttime::lvtotal_Click() {
    if (screens_.soundOn()) clk->play();
    topframe->setCaption("Highest Scores - Total");
    topThreeInTotal();
}

void Besttime::topThreeOfLevel(int level) {
    topframe->setCaption("Highest Scores - Level " + std::to_string(level));
    ScoreTable table;
    if (!load(table)) return;
    const std::array<int, 3> chosen = table.topThree(level);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        const std::string& record = table.record(chosen[k]);
        topname[k]->setCaption(nameField(record));
        topscore[k]->setCaption(std::to_string(recordLevelScore(record, level)));
    }
}

void Besttime::topThreeInTotal() {
    ScoreTable table;
    if (load(table)) fillTopThreeInTotal(table);
}

void Besttime::fillTopThreeInTotal(const ScoreTable& table) {
    for (int k = 0; k < 3; ++k) {
        const std::string& record = table.record(k + 1);
        topname[static_cast<std::size_t>(k)]->setCaption(nameField(record));
        topscore[static_cast<std::size_t>(k)]->setCaption(game::wholeNumberText(recordTotal(record)));
    }
}

void Besttime::restscore_Click() {
    if (screens_.soundOn()) clk->play();
    ScoreFile file = screens_.scoreFile();
    if (!file.reset()) return showFileNote(file.error());

    namelist->clear();
    // The grid shows record 1 of the emptied table, under no name.
    ScoreTable table;
    if (!load(table)) return;
    showDetails("", table.record(1));
    fillTopThreeInTotal(table);
    // What the reset wrote over was kept aside first: say where.
    if (const std::string note = file.note(); !note.empty()) showFileNote(note);
}

}  // namespace tumbrix::scores
