#pragma once
// The game's pictures and mouse pointers as they were drawn when the game was
// built (see picture_book.h). Each is read from the program's resources the
// first time it is asked for and kept, so a picture costs nothing until a
// screen shows it.

#include <QPixmap>
#include <optional>
#include <string>

namespace tumbrix::assets {

// The picture `key`; nothing for an unknown key.
std::optional<QPixmap> findPicture(const std::string& key);

// A mouse pointer: its picture and hot spot.
struct CursorArt {
    QPixmap pixmap;
    int hotX = 0;
    int hotY = 0;
};

// The pointer `key` ("hand", "cube"); nothing for an unknown key.
std::optional<CursorArt> findCursor(const std::string& key);

}  // namespace tumbrix::assets
