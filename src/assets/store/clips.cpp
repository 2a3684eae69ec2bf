/*
 * Finds the stored clips under /clips/NAME in the compiled resources, either as a qrc URL for a
 * player or as the uncompressed WAV bytes. Both refuse a path not already in clean form and
 * register the resources before looking.
 */
#include "assets/store/clips.h"

#include <QFileInfo>
#include <QResource>

#include "assets/store/art_resources.h"

namespace tumbrix::assets {

namespace {

QString resourcePath(const std::string& name) { return QStringLiteral("/clips/") + QString::fromStdString(name); }

bool exists(const QString& path) {
    if (!detail::exactPath(path)) return false;
    detail::loadArt();
    // isFile is false for a folder as well as for a missing path.
    return QFileInfo(QLatin1Char(':') + path).isFile();
}

}  // namespace

std::optional<QUrl> findClipUrl(const std::string& name) {
    const QString path = resourcePath(name);
    if (!exists(path)) return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    // The path keeps its leading slash, so "Clk1.wav" gives qrc:/clips/Clk1.wav.
    url.setPath(path);
    return url;
}

std::optional<QByteArray> findClip(const std::string& name) {
    const QString path = resourcePath(name);
    if (!exists(path)) return std::nullopt;
    return QResource(QLatin1Char(':') + path).uncompressedData();
}

}  // namespace tumbrix::assets
