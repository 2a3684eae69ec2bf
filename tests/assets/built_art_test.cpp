// The art the game was built with is exactly what our drawing and synthesis
// code makes: every picture and pointer of the picture book pixel for pixel,
// hot spots included, and every clip of the clip list byte for byte.
#include <QImage>
#include <gtest/gtest.h>

#include "assets/clip_list.h"
#include "assets/picture_book.h"
#include "assets/store/clips.h"
#include "assets/store/pictures.h"

namespace tumbrix::assets {
namespace {

QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST(BuiltArt, SameAsDrawnAndSynthesised) {
    const PictureBook& book = pictureBook();
    ASSERT_FALSE(book.pictures().empty());
    for (const auto& [key, draw] : book.pictures()) {
        const std::optional<QPixmap> built = findPicture(key);
        ASSERT_TRUE(built && !built->isNull()) << key;
        EXPECT_TRUE(comparable(built->toImage()) == comparable(draw())) << key;
    }
    for (const auto& [key, recipe] : book.cursors()) {
        const std::optional<CursorArt> built = findCursor(key);
        ASSERT_TRUE(built) << key;
        EXPECT_TRUE(comparable(built->pixmap.toImage()) == comparable(recipe.draw())) << key;
        EXPECT_EQ(built->hotX, recipe.hotX) << key;
        EXPECT_EQ(built->hotY, recipe.hotY) << key;
    }
    for (const auto& [name, recipe] : clipList()) {
        const std::optional<QByteArray> built = findClip(name);
        ASSERT_TRUE(built) << name;
        EXPECT_TRUE(*built == synthesiseClip(recipe)) << name;
    }
}

}  // namespace
}  // namespace tumbrix::assets
