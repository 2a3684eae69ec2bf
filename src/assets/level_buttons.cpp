// The thirteen level buttons of the level chooser, level/1 .. level/13:
// "Level N" at the top left, the board size at the bottom right, and the
// level's piece between, drawn from the piece's own tables in the colours
// and pictures of the board.
#include <QPainter>

#include "assets/bevels.h"
#include "assets/board_art.h"
#include "assets/cube_art.h"
#include "assets/face_colours.h"
#include "assets/picture_book.h"
#include "assets/sketch.h"
#include "assets/textures.h"
#include "game/level_table.h"
#include "game/faces/two_sided_square.h"
#include "game/viewer/six_face_tables.h"
#include "platform/program_error.h"

namespace tumbrix::assets::detail {

namespace {

using game::PieceKind;

const QColor kCream(255, 233, 163);

// The state each kind of cube is shown in: one that shows what sets the kind
// apart from the others.
int shownState(PieceKind kind) {
    switch (kind) {
    case PieceKind::OppositePairCube: return 2;  // each colour on a front and a back face
    case PieceKind::MixedPairCube: return 4;     // cream on top and right, pink on left and bottom
    case PieceKind::SixColourCube: return 2;     // six colours, lavender on the right
    case PieceKind::AdjacentPairCube: return 5;  // blue on front and top, cream on right and bottom
    case PieceKind::TwoSidedSquare: break;
    }
    platform::programError("a square is not shown as a cube");
}

// Both sides of the two-sided square side by side, as the board shows them:
// state 1 on the left, and beside it the same square flipped over, as a
// column turn leaves it.
void paintSquarePiece(QPainter& p) {
    const int shown = 1;
    const int flipped = game::faces::squareTurn(game::Direction::Left, shown);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(14, 40, 46, 46), drawColouredSquare(shown));
    p.drawImage(QRectF(70, 40, 46, 46), drawColouredSquare(flipped));
    p.restore();
}

// The small cube of the target picture showing the front, top and right
// faces; arrows point at it in the colours of the left, bottom and back faces.
void paintCubePiece(QPainter& p, PieceKind kind) {
    using game::viewer::sixFaceRow;
    const int state = shownState(kind);
    const auto faces = sixFaceRow(kind, state);
    if (!faces) platform::programError("no six faces for state " + std::to_string(state));
    const auto face = [&](int slot) { return (*faces)[static_cast<std::size_t>(slot - 1)]; };
    paintArrow(p, QPointF(8, 68), QPointF(42, 68), 9, faceColour(face(4)));
    paintArrow(p, QPointF(66, 118), QPointF(66, 91), 9, faceColour(face(6)));
    paintArrow(p, QPointF(122, 12), QPointF(106, 28), 9, faceColour(face(5)));
    paintSmallCube(p, QPoint(48, 31), face(1), face(2), face(3));
}

QImage drawLevelButton(int level) {
    const game::LevelRow& row = game::levelRow(level);
    QImage img = blankImage(132, 124);
    paintWood(img, img.rect(), 500u + static_cast<std::uint32_t>(level), Grain::Horizontal);
    tint(img, QColor(150, 110, 80));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    bevel(p, img.rect(), 4, 1.0f);

    p.setFont(letteringFont(17, false));
    p.setPen(QColor(0, 0, 0, 120));
    const QString title = QStringLiteral("Level %1").arg(level);
    p.drawText(QRectF(9, 7, 110, 22), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(kCream);
    p.drawText(QRectF(8, 6, 110, 22), Qt::AlignLeft | Qt::AlignVCenter, title);

    const int n = row.boardsize;
    p.setFont(letteringFont(15, false));
    p.setPen(kCream);
    p.drawText(QRectF(70, 98, 54, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1x%2").arg(n).arg(n));

    if (row.isCube()) paintCubePiece(p, row.piecekind);
    else paintSquarePiece(p);
    return img;
}

const PictureShelf kLevelButtons([](PictureBook& book) {
    for (int level = 1; level <= game::kLevelCount; ++level)
        book.add("level/" + std::to_string(level), [level] { return drawLevelButton(level); });
});

}  // namespace

}  // namespace tumbrix::assets::detail
