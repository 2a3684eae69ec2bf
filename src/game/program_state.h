#pragma once
// The program-wide state: lives for the whole run, shared by every screen.
// Flags are 1 or 0 and tested for 1.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tumbrix::game {

struct ProgramState {
    std::int16_t currentlevel = 0;   // 1..kLevelCount; 0 before the first choice
    // The level score a won game must beat to open the new-score dialog: the
    // level's maximum lowered to the level's smallest stored score by the
    // level button, the player's own stored score by the name dialog.
    std::int16_t scoretobeat = 0;
    // The name fields of the score table's first and last records, as the
    // last level button read them: underscores in the first, no player
    // stored; no underscores in the last, the table is full.
    std::string firstrecordname;
    std::string lastrecordname;
    std::int16_t nameselected = 0;   // flag: the player of this game has given a name
    std::string playername;          // the name the player gave
    std::int16_t hasrecord = 0;      // flag: the score file holds the player's record
    std::int16_t levelrecord = 0;    // the player's stored score for the current level
    double totalrecord = 0;          // the player's stored total over all levels
    std::int16_t movesscore = 0;     // the moves score of the game being played
    std::int16_t timescore = 0;      // its time score: the level's most at load, then the clock's
    std::string detailsname;         // the player whose details the score window shows; "" for none
    std::int16_t soundoff = 0;       // flag: the sound is off
    std::int16_t tourfromtitle = 0;  // flag: the instructions tour was opened from the title screen
    std::int16_t tourpage = 0;       // the page of the instructions tour being shown, 1..18
    // What a read of the score file had to tell (a save cut short that it
    // put back) where no message can show: the level chooser's and the
    // name dialog's reads. The next screen that shows the score file's
    // messages tells it. Each thing to tell is kept once, however many
    // reads found it.
    std::vector<std::string> untoldscorenotes;
};

// Keeps each of `notes` that is not kept yet for the next screen that can
// show it.
inline void keepUntold(ProgramState& state, const std::vector<std::string>& notes) {
    for (const std::string& note : notes)
        if (std::find(state.untoldscorenotes.begin(), state.untoldscorenotes.end(), note) ==
            state.untoldscorenotes.end())
            state.untoldscorenotes.push_back(note);
}

// What was kept untold, then each of `notes` not among it, in one text;
// nothing stays kept.
inline std::string takeUntold(ProgramState& state, const std::vector<std::string>& notes) {
    keepUntold(state, notes);
    std::string told;
    for (const std::string& note : state.untoldscorenotes) told += (told.empty() ? "" : " ") + note;
    state.untoldscorenotes.clear();
    return told;
}

}  // namespace tumbrix::game
