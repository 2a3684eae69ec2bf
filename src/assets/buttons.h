#pragma once
// Word buttons: a bevelled wooden board with the word cut into it.

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

namespace tumbrix::assets::detail {

// `word` (may hold a line break) as large as fits, up to `pixelSize` px.
QImage drawWordButton(QSize size, const QString& word, int pixelSize, std::uint32_t seed);

// The same button greyed out: faded lettering on a pale ground.
QImage drawDisabledButton(QSize size, const QString& word, int pixelSize);

}  // namespace tumbrix::assets::detail
