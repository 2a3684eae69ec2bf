#pragma once
// Every picture of the game is drawn here by code, at the pixel size the
// screen layout expects. Pictures are addressed by a text key (see
// pictures.cpp for the list) so that game code never needs a toolkit type.

#include <QPixmap>
#include <string>

namespace tumbrix::assets {

// The picture for `key`, drawn on first use and cached. An unknown key gives
// a null pixmap.
QPixmap picture(const std::string& key);

// A mouse pointer: its picture and hot spot.
struct CursorArt {
    QPixmap pixmap;
    int hotX = 0;
    int hotY = 0;
};

// The pointer for `key` ("hand", "cube"); an unknown key gives a null pixmap.
CursorArt cursor(const std::string& key);

}  // namespace tumbrix::assets
