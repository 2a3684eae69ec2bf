// The title screen's load step and its animation: the title word typed
// letter by letter, the suffix, the description, then the buttons.
#include "frontend/title_animation.h"

#include "frontend/front_end.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "platform/program_error.h"

namespace tumbrix::frontend {

namespace {

constexpr platform::Rgb kTitleBrown{100, 50, 0};

// The typing rhythm: the pause after each of the first six letters. A
// typist hesitates after "m" and before the last letter.
constexpr int kPauseAfterLetter[6] = {150, 150, 280, 150, 135, 420};

}  // namespace

TitleTick titleTick(int tick) {
    if (tick >= 1 && tick <= 6) return {TitleShows::Letter, TitleSound::Typing, kPauseAfterLetter[tick - 1]};
    switch (tick) {
    case 7: return {TitleShows::Letter, TitleSound::Typing, 800};
    case 8: return {TitleShows::Suffix, TitleSound::Typing, 0};
    case 9: return {TitleShows::Nothing, TitleSound::Typing, 900};
    case 10: return {TitleShows::Description, TitleSound::Typing, 0};
    case 11: return {TitleShows::Buttons, TitleSound::Entrance, 0};
    case 12: return {TitleShows::End, TitleSound::None, 0};
    default: break;
    }
    platform::programError("no title tick " + std::to_string(tick));
}

void Welcm::Form_Load() {
    for (int n = 1; n <= 7; ++n) titleletter(n).setForeColor(kTitleBrown);
    ii->setForeColor(kTitleBrown);
    prepareScoreFile();
}

void Welcm::show1_Timer() {
    ++titleticks;
    const TitleTick tick = titleTick(titleticks);
    switch (tick.shows) {
    case TitleShows::Letter: titleletter(titleticks).setVisible(true); break;
    case TitleShows::Suffix: ii->setVisible(true); break;
    case TitleShows::Nothing: break;
    case TitleShows::Description: intro->setVisible(true); break;
    case TitleShows::Buttons:
        for (platform::Button* b : {play, aboute, instructo, spacer1, spacer2, spacer3, quit}) b->setVisible(true);
        break;
    case TitleShows::End: show1->setEnabled(false); break;
    }
    // The title's own sounds play even with the sound switched off.
    if (tick.sound == TitleSound::Typing) typ->play();
    if (tick.sound == TitleSound::Entrance) bigdkhool->play();
    if (tick.interval > 0) show1->setInterval(tick.interval);
}

}  // namespace tumbrix::frontend
