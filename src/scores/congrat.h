#pragma once
// The new-score dialog: opened by a won game that beats `scoretobeat`. It
// stores the game in the score file, at once when the player gave a name,
// else once a name is typed and confirmed, and offers the score window.

#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/note_layout.h"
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
    // Tells the player `text` in the note over the dialog: a name it could
    // not take, or what became of the score file.
    void showNote(const std::string& text);

    platform::Label* conglb1 = nullptr;       // "Congratulations"
    platform::Label* conglb2 = nullptr;       // the news: among the highest scores of the level, or above one's own
    platform::Label* conglb3 = nullptr;       // "Please type your name:", while the game has no name
    platform::TextBox* nametext = nullptr;    // the name to store the game under, while it has none
    platform::Button* okcongrat = nullptr;    // OK: stores the game under the typed name
    platform::Button* closcongrat = nullptr;  // Close: gives the game screen back
    platform::Button* showscore = nullptr;    // "Show me my score": the score window on the player
    platform::Frame* mistaknote = nullptr;    // the note over the dialog: no name typed, or a score file that failed
    platform::Label* notelb = nullptr;        // what the note tells
    platform::Button* closnote = nullptr;     // Close of the note
    platform::Sound* clk = nullptr;           // the click of OK and of the note's Close
    platform::Sound* bigdkhool = nullptr;     // the long entrance sound as the dialog opens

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
    // Opens the score window; `fileNote`, when there is one, shows in it.
    void openScoreWindow(const std::string& fileNote = "");

    ScoreScreens& screens_;
    platform::Screen screen_;
    // Makes room in the note for the whole of what it tells.
    std::optional<platform::NoteLayout> noteLayout_;
};

}  // namespace tumbrix::scores
