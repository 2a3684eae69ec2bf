#pragma once
// The art generator's output, compiled into the program as Qt resources:
// pictures/KEY, cursors/KEY and clips/NAME.

#include <QImage>
#include <QString>

#include "assets/picture_file.h"

namespace tumbrix::assets::detail {

// Makes the resources readable; cheap, and only the first call does anything.
void loadArt();

// Whether `path` names one resource exactly: resource look-ups forgive a
// doubled or trailing slash and "..", which no key may lean on.
bool exactPath(const QString& path);

// The picture kept at resource `path`; a null image when there is none.
QImage readPicture(const QString& path, PictureFileHeader* header = nullptr);

}  // namespace tumbrix::assets::detail
