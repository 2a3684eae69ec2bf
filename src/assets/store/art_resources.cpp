#include "assets/store/art_resources.h"

#include <QByteArray>
#include <QDir>
#include <QResource>
#include <cstdlib>

// The resource file compiled into the program (see art_data.cpp).
extern "C" const unsigned char tumbrix_art_rcc[];

namespace tumbrix::assets::detail {

void loadArt() {
    static const bool loaded = [] {
        const bool registered = QResource::registerResource(tumbrix_art_rcc);
        // Qt frees what it keeps of a registered file only when the file is
        // unregistered; at exit this runs before Qt drops its list of them.
        if (registered) std::atexit([] { QResource::unregisterResource(tumbrix_art_rcc); });
        return registered;
    }();
    (void)loaded;
}

bool exactPath(const QString& path) { return QDir::cleanPath(path) == path; }

QImage readPicture(const QString& path, PictureFileHeader* header) {
    if (!exactPath(path)) return {};
    loadArt();
    const QResource resource(QStringLiteral(":/") + path);
    // Nothing is found for a folder of keys, as for any other non-picture.
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return decodePicture(resource.data(), resource.size(), header);
    const QByteArray bytes = resource.uncompressedData();
    return decodePicture(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), header).copy();
}

}  // namespace tumbrix::assets::detail
