// The picture keys and the drawing behind each. Keys:
//   thegame/background
//   cell/blankcube/XY, cell/blanksquare/XY   (X = column, Y = row, 1..4)
//   cell/square/1..4
//   strip/top/0, strip/right/0, corner
//   shadow/big, shadow/medium, shadow/small
//   button/start, button/start-disabled, button/quit, button/selectlevel,
//   button/instructions, button/highscores, button/mute, button/sound
//   turn/left, turn/right, turn/up, turn/down
//   quitbox/back, quitbox/yes, quitbox/no
//   the cube pictures of cube_art.h

#include "assets/pictures.h"

#include <functional>
#include <map>

#include "assets/background.h"
#include "assets/board_art.h"
#include "assets/buttons.h"
#include "assets/cube_art.h"
#include "assets/quit_box.h"
#include "assets/shadows.h"
#include "assets/turn_arrows.h"

namespace tumbrix::assets {

namespace {

using namespace detail;
using Painter = std::function<QImage()>;

// Builds the key-to-painter map without drawing anything; each entry is a closure that picture()
// calls on first request. Entries go in through operator[], so a key set twice keeps the later
// painter with no error.
std::map<std::string, Painter> makeRecipes() {
    std::map<std::string, Painter> r;
    r["thegame/background"] = drawBackground;

    // Sixteen cells, keyed column digit then row digit, so column 2, row 3 gives
    // "cell/blankcube/23"; col and row are captured by value so each closure draws its own cell.
    for (int col = 1; col <= 4; ++col) {
        for (int row = 1; row <= 4; ++row) {
            const std::string cell = std::to_string(col) + std::to_string(row);
            r["cell/blankcube/" + cell] = [col, row] { return drawBlankCube(col, row); };
            r["cell/blanksquare/" + cell] = [col, row] { return drawBlankSquare(col, row); };
        }
    }
    // Kinds 1 to 4 give "cell/square/1" to "cell/square/4".
    for (int kind = 1; kind <= 4; ++kind) {
        r["cell/square/" + std::to_string(kind)] = [kind] { return drawColouredSquare(kind); };
    }
    r["strip/top/0"] = drawTopStrip;
    r["strip/right/0"] = drawRightStrip;
    r["corner"] = drawCorner;

    // Each shadow is its board pushed down and left, by about a tenth of
    // the board's size.
    r["shadow/big"] = [] { return drawShadow(300, {23, 0, 277, 277}, -23, 23); };
    r["shadow/medium"] = [] { return drawShadow(225, {12, 4, 208, 208}, -12, 13); };
    r["shadow/small"] = [] { return drawShadow(150, {9, 1, 139, 139}, -9, 10); };

    r["button/start"] = [] { return drawWordButton({68, 50}, QStringLiteral("Start"), 19, 101u); };
    r["button/start-disabled"] = [] { return drawDisabledButton({68, 50}, QStringLiteral("Start"), 19); };
    r["button/quit"] = [] { return drawWordButton({146, 50}, QStringLiteral("Quit"), 24, 103u); };
    r["button/selectlevel"] = [] { return drawWordButton({150, 50}, QStringLiteral("Select level"), 22, 107u); };
    r["button/instructions"] = [] { return drawWordButton({150, 50}, QStringLiteral("Instructions"), 22, 109u); };
    r["button/highscores"] = [] { return drawWordButton({68, 50}, QStringLiteral("High\nScores"), 16, 113u); };
    r["button/mute"] = [] { return drawWordButton({68, 50}, QStringLiteral("Mute"), 19, 127u); };
    r["button/sound"] = [] { return drawWordButton({68, 50}, QStringLiteral("Sound"), 19, 131u); };

    r["turn/left"] = [] { return drawTurnButton(TurnWay::Left); };
    r["turn/right"] = [] { return drawTurnButton(TurnWay::Right); };
    r["turn/up"] = [] { return drawTurnButton(TurnWay::Up); };
    r["turn/down"] = [] { return drawTurnButton(TurnWay::Down); };

    r["quitbox/back"] = drawQuitBoxBack;
    r["quitbox/yes"] = drawQuitBoxYes;
    r["quitbox/no"] = drawQuitBoxNo;
    // Runs last, so any key it sets that matches an entry above replaces that entry.
    addCubePictures(r);
    return r;
}

}  // namespace

// QPixmap::fromImage needs a running QGuiApplication, so this must be called only once one exists.
QPixmap picture(const std::string& key) {
    // Built on the first call, then shared by every later call.
    static const std::map<std::string, Painter> recipes = makeRecipes();
    static std::map<std::string, QPixmap> cache;
    // A hit returns a QPixmap, which Qt shares implicitly rather than redrawing.
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    const auto recipe = recipes.find(key);
    // An unknown key is not cached, so each request for it searches both maps again.
    if (recipe == recipes.end()) return {};
    QPixmap drawn = QPixmap::fromImage(recipe->second());
    cache.emplace(key, drawn);
    return drawn;
}

}  // namespace tumbrix::assets
