// Keys the screens already use whose pictures nobody has drawn yet. Until a
// picture arrives its key shows nothing instead of stopping the program.
// Whoever draws one registers it in a picture shelf and deletes its line here;
// the screen keys test fails while a drawn key is still listed.

#include "assets/store/pictures.h"

namespace tumbrix::assets {

const std::set<std::string>& picturesToDraw() {
    static const std::set<std::string> keys = {
        // Cube fronts, one for each colour.
        "cell/front/1", "cell/front/2", "cell/front/3", "cell/front/4", "cell/front/5", "cell/front/6",
        // The coloured top and side faces of the cubes of the top row and the right column.
        "strip/top/1", "strip/top/2", "strip/top/3", "strip/top/4", "strip/top/5", "strip/top/6",
        "strip/right/1", "strip/right/2", "strip/right/3", "strip/right/4", "strip/right/5", "strip/right/6",
        // The face display: face/SLOT/COLOUR.
        "face/1/1", "face/1/2", "face/1/3", "face/1/4", "face/1/5", "face/1/6",
        "face/2/1", "face/2/2", "face/2/3", "face/2/4", "face/2/5", "face/2/6",
        "face/3/1", "face/3/2", "face/3/3", "face/3/4", "face/3/5", "face/3/6",
        "face/4/1", "face/4/2", "face/4/3", "face/4/4", "face/4/5", "face/4/6",
        "face/5/1", "face/5/2", "face/5/3", "face/5/4", "face/5/5", "face/5/6",
        "face/6/1", "face/6/2", "face/6/3", "face/6/4", "face/6/5", "face/6/6",
    };
    return keys;
}

}  // namespace tumbrix::assets
