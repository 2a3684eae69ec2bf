#include "assets/picture_book.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tumbrix::assets {

namespace {

// Shelves register while the program starts, in no fixed order, so the list
// is made on first use.
std::vector<void (*)(PictureBook&)>& shelves() {
    static std::vector<void (*)(PictureBook&)> all;
    return all;
}

[[noreturn]] void twice(const std::string& key) {
    std::fprintf(stderr, "picture key registered twice: %s\n", key.c_str());
    std::abort();
}

}  // namespace

void PictureBook::add(const std::string& key, DrawPicture draw) {
    if (key.empty() || !pictures_.emplace(key, std::move(draw)).second) twice(key);
}

void PictureBook::addCursor(const std::string& key, DrawPicture draw, int hotX, int hotY) {
    if (key.empty() || !cursors_.emplace(key, CursorRecipe{std::move(draw), hotX, hotY}).second) twice(key);
}

PictureShelf::PictureShelf(void (*fill)(PictureBook&)) { shelves().push_back(fill); }

const PictureBook& pictureBook() {
    static const PictureBook book = [] {
        PictureBook b;
        for (auto fill : shelves()) fill(b);
        return b;
    }();
    return book;
}

}  // namespace tumbrix::assets
