#pragma once
// How a drawn picture is kept among the program's resources: a small header,
// then the pixels row by row without padding, four bytes each: premultiplied
// ARGB32, or RGB32 for a picture without any see-through pixel. The art
// generator writes it when the game is built; the game shows the pixels
// where they lie, with nothing to decode or copy.

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstring>

namespace tumbrix::assets {

struct PictureFileHeader {
    char magic[4];
    std::int32_t width;
    std::int32_t height;
    std::int32_t opaque;  // 1: RGB32, 0: premultiplied ARGB32
    std::int32_t hotX;    // the hot spot of a mouse pointer; 0 for pictures
    std::int32_t hotY;
};

inline constexpr char kPictureMagic[4] = {'T', 'X', 'P', '2'};

inline QByteArray encodePicture(const QImage& picture, int hotX = 0, int hotY = 0) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width() && opaque; ++x) opaque = qAlpha(line[x]) == 255;
    }
    // An opaque picture is shown without blending, and taken as it is.
    if (opaque) image = image.convertToFormat(QImage::Format_RGB32);
    PictureFileHeader header{};
    std::memcpy(header.magic, kPictureMagic, sizeof header.magic);
    header.width = image.width();
    header.height = image.height();
    header.opaque = opaque ? 1 : 0;
    header.hotX = hotX;
    header.hotY = hotY;
    const qsizetype row = static_cast<qsizetype>(image.width()) * 4;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(sizeof header) + row * image.height());
    out.append(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < image.height(); ++y) out.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
    return out;
}

// The picture in `data`, which must outlive it: the image reads its pixels
// in place when they are suitably aligned. A null image when `data` is not a
// whole picture file.
inline QImage decodePicture(const uchar* data, qsizetype size, PictureFileHeader* header = nullptr) {
    PictureFileHeader h{};
    if (size < static_cast<qsizetype>(sizeof h)) return {};
    std::memcpy(&h, data, sizeof h);
    const qsizetype row = static_cast<qsizetype>(h.width) * 4;
    if (std::memcmp(h.magic, kPictureMagic, sizeof h.magic) != 0 || h.width <= 0 || h.height <= 0 ||
        size != static_cast<qsizetype>(sizeof h) + row * h.height)
        return {};
    if (header) *header = h;
    const QImage::Format format = h.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const uchar* pixels = data + sizeof h;
    const QImage inPlace(pixels, h.width, h.height, row, format);
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(QRgb) == 0) return inPlace;
    return inPlace.copy();
}

}  // namespace tumbrix::assets
