#pragma once
// The book of every picture and mouse pointer the game can show, each under
// its key, with the code that draws it. The art generator draws the whole
// book when the game is built; the game itself only reads the results (see
// store/pictures.h).
//
// Each screen's pictures are registered from a source file of their own, by
// one PictureShelf at namespace scope:
//
//   const PictureShelf kTitlePictures([](PictureBook& book) {
//       book.add("title/background", drawTitleBackground);
//   });

#include <QImage>
#include <functional>
#include <map>
#include <string>

namespace tumbrix::assets {

using DrawPicture = std::function<QImage()>;

struct CursorRecipe {
    DrawPicture draw;
    int hotX = 0;
    int hotY = 0;
};

class PictureBook {
public:
    // A key registered twice stops the build: two screens would fight over it.
    void add(const std::string& key, DrawPicture draw);
    void addCursor(const std::string& key, DrawPicture draw, int hotX, int hotY);

    const std::map<std::string, DrawPicture>& pictures() const { return pictures_; }
    const std::map<std::string, CursorRecipe>& cursors() const { return cursors_; }

private:
    std::map<std::string, DrawPicture> pictures_;
    std::map<std::string, CursorRecipe> cursors_;
};

// Registers the pictures that `fill` adds to the book.
class PictureShelf {
public:
    explicit PictureShelf(void (*fill)(PictureBook&));
};

// Every shelf's pictures, gathered on first use.
const PictureBook& pictureBook();

}  // namespace tumbrix::assets
