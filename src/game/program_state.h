#pragma once
// The program-wide state: lives for the whole run, shared by every screen.

#include <cstdint>
#include <string>

namespace tumbrix::game {

struct ProgramState {
    std::int16_t currentlevel = 0;   // 1..13; 0 before the first choice
    std::int16_t scoretobeat = 0;
    std::string firstrecordname;
    std::string lastrecordname;
    std::int16_t nameselected = 0;
    std::string playername;
    std::int16_t hasrecord = 0;
    std::int16_t levelrecord = 0;
    double totalrecord = 0;
    std::int16_t movesscore = 0;
    std::int16_t timescore = 0;
    std::string detailsname;
    std::int16_t soundoff = 0;
    std::int16_t tourfromtitle = 0;
    std::int16_t tourpage = 0;
};

}  // namespace tumbrix::game
