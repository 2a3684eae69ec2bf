/*
 * Reads pictures and pointers from the resources under pictures/ and cursors/ and turns them into
 * pixmaps. Each kind is cached by key in its own static map, and pointers also take their hot spot
 * from the picture file's header.
 */
#include "assets/store/pictures.h"

#include <map>

#include "assets/store/art_resources.h"

namespace tumbrix::assets {

std::optional<QPixmap> findPicture(const std::string& key) {
    static std::map<std::string, QPixmap> cache;
    // Misses are not cached, so an unknown key reads the resources again on every call.
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    QImage image = detail::readPicture(QStringLiteral("pictures/") + QString::fromStdString(key));
    if (image.isNull()) return std::nullopt;
    // QPixmap needs a running GUI application, so this can only be called once one exists.
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    cache.emplace(key, pixmap);
    return pixmap;
}

std::optional<CursorArt> findCursor(const std::string& key) {
    static std::map<std::string, CursorArt> cache;
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    PictureFileHeader header{};
    QImage image = detail::readPicture(QStringLiteral("cursors/") + QString::fromStdString(key), &header);
    if (image.isNull()) return std::nullopt;
    const CursorArt art{QPixmap::fromImage(std::move(image)), header.hotX, header.hotY};
    cache.emplace(key, art);
    return art;
}

}  // namespace tumbrix::assets
