#pragma once
// The game's pictures and mouse pointers as they were drawn when the game was
// built (see picture_book.h). Each is read from the program's resources the
// first time it is asked for and kept, so a picture costs nothing until a
// screen shows it.

#include <QPixmap>
#include <optional>
#include <set>
#include <string>

namespace tumbrix::assets {

// The picture `key`. A key that a screen uses but nobody has drawn yet (see
// picturesToDraw) gives a null pixmap; any other unknown key gives nothing.
std::optional<QPixmap> findPicture(const std::string& key);

// The keys the screens already use whose pictures are still to be drawn.
const std::set<std::string>& picturesToDraw();

// A mouse pointer: its picture and hot spot.
struct CursorArt {
    QPixmap pixmap;
    int hotX = 0;
    int hotY = 0;
};

// The pointer `key` ("hand", "cube"); nothing for an unknown key.
std::optional<CursorArt> findCursor(const std::string& key);

}  // namespace tumbrix::assets
