#pragma once
// The new-score dialog: opened by a won game that beats `scoretobeat`. It
// stores the game in the score file, at once when the player gave a name,
// else once a name is typed and confirmed, and offers the score window.

#include <string>

#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::scores {

class ScoreScreens;

class Congrat {
public:
    explicit Congrat(ScoreScreens& screens);
    Congrat(const Congrat&) = delete;
    Congrat& operator=(const Congrat&) = delete;

    platform::Screen& screen() { return screen_; }

    void Form_Load();
    void okcongrat_Click();
    void showscore_Click();
    void closcongrat_Click();
    void closnote_Click();

    platform::Label* conglb1 = nullptr;
    platform::Label* conglb2 = nullptr;
    platform::Label* conglb3 = nullptr;
    platform::TextBox* nametext = nullptr;
    platform::Button* okcongrat = nullptr;
    platform::Button* closcongrat = nullptr;
    platform::Button* showscore = nullptr;
    platform::Frame* mistaknote = nullptr;
    platform::Label* notelb = nullptr;
    platform::Button* closnote = nullptr;
    platform::Sound* clk = nullptr;
    platform::Sound* bigdkhool = nullptr;

    // The player's padded name: the one the dialog stores and hands on.
    std::string paddedname;

private:
    void build();
    // Stores the won game under `paddedname` in one change of the file. The
    // player's stored record, when there is one, is the base and goes, so a
    // name is stored once. With `onlyIfHigher` a stored level score at least
    // as high keeps the file as it is.
    // A file that cannot be read or written is told in the note, and gives
    // false. `kept` gets what the player is to be told of a copy of the file
    // kept aside before it was written over.
    bool storeGame(bool onlyIfHigher, std::string& kept);
    void showNote(const std::string& text);
    // Opens the score window; `fileNote`, when there is one, shows in it.
    void openScoreWindow(const std::string& fileNote = "");

    ScoreScreens& screens_;
    platform::Screen screen_;
};

}  // namespace tumbrix::scores
