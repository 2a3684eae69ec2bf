// The game screen's pictures. Keys:
//   thegame/background
//   cell/blanksquare/XY   (X = column, Y = row, 1..4)
//   cell/square/1..4
//   corner
//   shadow/big, shadow/medium, shadow/small
//   button/start, button/start-disabled, button/quit, button/selectlevel,
//   button/instructions, button/highscores, button/mute, button/sound
//   turn/left, turn/right, turn/up, turn/down
//   quitbox/back, quitbox/yes, quitbox/no
// The cube pictures register themselves in cube_art.cpp.

#include "assets/background.h"
#include "assets/board_art.h"
#include "assets/buttons.h"
#include "assets/picture_book.h"
#include "assets/quit_box.h"
#include "assets/shadows.h"
#include "assets/turn_arrows.h"

namespace tumbrix::assets {

namespace {

using namespace detail;

void addGamePictures(PictureBook& book) {
    book.add("thegame/background", drawBackground);

    for (int col = 1; col <= 4; ++col) {
        for (int row = 1; row <= 4; ++row) {
            const std::string cell = std::to_string(col) + std::to_string(row);
            book.add("cell/blanksquare/" + cell, [col, row] { return drawBlankSquare(col, row); });
        }
    }
    for (int kind = 1; kind <= 4; ++kind) {
        book.add("cell/square/" + std::to_string(kind), [kind] { return drawColouredSquare(kind); });
    }
    book.add("corner", drawCorner);

    // Each shadow is its board pushed down and left, by about a tenth of
    // the board's size.
    book.add("shadow/big", [] { return drawShadow(300, {23, 0, 277, 277}, -23, 23); });
    book.add("shadow/medium", [] { return drawShadow(225, {12, 4, 208, 208}, -12, 13); });
    book.add("shadow/small", [] { return drawShadow(150, {9, 1, 139, 139}, -9, 10); });

    book.add("button/start", [] { return drawWordButton({68, 50}, QStringLiteral("Start"), 19, 101u); });
    book.add("button/start-disabled", [] { return drawDisabledButton({68, 50}, QStringLiteral("Start"), 19); });
    book.add("button/quit", [] { return drawWordButton({146, 50}, QStringLiteral("Quit"), 24, 103u); });
    book.add("button/selectlevel", [] { return drawWordButton({150, 50}, QStringLiteral("Select level"), 22, 107u); });
    book.add("button/instructions", [] { return drawWordButton({150, 50}, QStringLiteral("Instructions"), 22, 109u); });
    book.add("button/highscores", [] { return drawWordButton({68, 50}, QStringLiteral("High\nScores"), 16, 113u); });
    book.add("button/mute", [] { return drawWordButton({68, 50}, QStringLiteral("Mute"), 19, 127u); });
    book.add("button/sound", [] { return drawWordButton({68, 50}, QStringLiteral("Sound"), 19, 131u); });

    book.add("turn/left", [] { return drawTurnButton(TurnWay::Left); });
    book.add("turn/right", [] { return drawTurnButton(TurnWay::Right); });
    book.add("turn/up", [] { return drawTurnButton(TurnWay::Up); });
    book.add("turn/down", [] { return drawTurnButton(TurnWay::Down); });

    book.add("quitbox/back", drawQuitBoxBack);
    book.add("quitbox/yes", drawQuitBoxYes);
    book.add("quitbox/no", drawQuitBoxNo);
}

const PictureShelf kGamePictures(addGamePictures);

}  // namespace

}  // namespace tumbrix::assets
