// Keys the screens already use whose pictures nobody has drawn yet. Until a
// picture arrives its key shows nothing instead of stopping the program.
// Whoever builds a screen ahead of its pictures lists their keys here, one a
// line ("title/background",); whoever draws one registers it on a picture
// shelf and deletes its line. The screen keys test fails while a listed key
// is drawn or no longer used, so the list only ever holds what is missing.
//
// Empty now: the cube fronts, the coloured strips and the face display's
// pictures, the last ones missing, have been drawn.

#include "assets/store/pictures.h"

namespace tumbrix::assets {

const std::set<std::string>& picturesToDraw() {
    static const std::set<std::string> keys = {
    };
    return keys;
}

}  // namespace tumbrix::assets
