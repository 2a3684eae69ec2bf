// The instructions tour's pictures: a still of the game screen during a
// level-5 game, drawn from the game screen's own pictures and reduced onto a
// brown woven ground (tour/gamedemo); the red hand-drawn marker frames laid
// over it (tour/marker/0 .. 5); and the tour's Next and Close plates
// (tour/next, tour/close).
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

#include "assets/background.h"
#include "assets/bevels.h"
#include "assets/buttons.h"
#include "assets/cube_art.h"
#include "assets/picture_book.h"
#include "assets/noise.h"
#include "assets/sketch.h"
#include "assets/textures.h"
#include "game/faces/face_tables.h"
#include "game/viewer/six_face_tables.h"
#include "platform/program_error.h"

namespace tumbrix::assets::detail {

namespace {

// Places on the game screen in pixels (a fifteenth of its twips).
int px(int twips) { return twips / 15; }

const QColor kCream(255, 233, 163);
const QColor kCaptionBrown(143, 77, 38);
const QColor kPanelBrown(100, 50, 0);
const QColor kScoreGreen(0, 255, 0);
const QColor kLavender(227, 227, 255);

// The still is a level-5 game part way through: a 3 x 3 board of
// opposite-pair cubes, each in a state of its own, by row and column.
constexpr game::PieceKind kPiece = game::PieceKind::OppositePairCube;
constexpr int kStates[3][3] = {{2, 3, 6}, {5, 1, 2}, {4, 6, 1}};
constexpr int kTargetState = 2;
// The cube the tour points at: the first of the board's middle row.
constexpr int kPointedState = kStates[1][0];

// A picture of the game screen, drawn by its own recipe.
void drawPicture(QPainter& p, int left, int top, const std::string& key) {
    p.drawImage(left, top, pictureBook().pictures().at(key)());
}

std::string colourKey(const std::string& family, int code) { return family + std::to_string(code); }

game::faces::FaceRow shownFaces(int state) { return game::faces::requireFaceRow(kPiece, state); }

// The board as the game screen lays out a 3 x 3 board of cubes: the cells'
// fronts in their frames, the top faces of the first row above it, the
// right faces of the last column beside it, and the corner pieces.
void drawBoard(QPainter& p) {
    drawPicture(p, px(1650), px(1995), "shadow/medium");
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect cell(px(795 + 1035 * (col + 1)), px(1020 + 1035 * (row + 1)), 70, 70);
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            const int front = shownFaces(kStates[row][col]).front;
            drawPicture(p, cell.left() + 1, cell.top() + 1, colourKey("cell/front/", front));
        }
    }
    for (int col = 0; col < 3; ++col)
        drawPicture(p, px(825 + 1035 * (col + 1)), px(1020 + 1035 - 570),
                    colourKey("strip/top/", shownFaces(kStates[0][col]).top));
    for (int row = 0; row < 3; ++row)
        drawPicture(p, px(4950), px(480 + 1035 * (row + 1)),
                    colourKey("strip/right/", shownFaces(kStates[row][2]).right));
    for (int m = 2; m <= 4; ++m) drawPicture(p, px(4950), px(465 + 1035 * (m - 1)), "corner");
    for (int left : {3915, 2880}) drawPicture(p, px(left), px(1500), "corner");

    for (int n = 2; n <= 4; ++n) {
        const int columnLeft[5] = {0, 870, 1920, 2955, 4005};
        const int rowTop[5] = {0, 810, 1860, 2925, 4030};
        drawPicture(p, px(columnLeft[n]), px(5535), "turn/left");
        drawPicture(p, px(5880), px(rowTop[n]), "turn/up");
    }
}

void text(QPainter& p, const QRect& r, const QString& s, const QColor& ink, int pixelSize, int align,
          const QColor* ground = nullptr) {
    if (ground) p.fillRect(r, *ground);
    p.setFont(letteringFont(pixelSize));
    p.setPen(ink);
    p.drawText(r, align | Qt::AlignVCenter, s);
}

// The score panel of the still: the game screen's labels, moved a little
// from their places there so that the tour's marker frames go round them and
// never through a word. The name lies inside page 2's frame; Your Score and
// Max. Score inside both frames of pages 13 and 14; the level above page 4's
// frame, and the Shuffling... notice inside it; Time, Moves and Level Score
// each inside a frame of their own; the captions left of the frames round
// the values; Level Score above the frame round the Start button.
struct PanelLine {
    int top;
    int height;
    const char* caption;
    const char* value;
};
constexpr int kCaptionLeft = 550;
constexpr int kCaptionWidth = 88;
constexpr int kValueLeft = 656;
constexpr int kValueWidth = 65;
const QRect kName(578, 18, 171, 24);
const QRect kLevel(620, 120, 91, 18);
// The Shuffling... notice, which the game screen never shows along with the
// faces, stands inside the face display's box (594, 166 to 730, 292) as
// there: below the line of page 9's frame round the display, above the
// cube's top face, left of the back face's arrow.
const QRect kShufflingBand(603, 179, 90, 18);
constexpr PanelLine kRecordLines[] = {{83, 13, "Your Score", "05400"}, {97, 13, "Max. Score", "06500"}};
constexpr PanelLine kPlayLines[] = {{340, 19, "Time:", "0:01:05"},
                                    {368, 19, "Time Score:", "1200"},
                                    {429, 19, "Moves:", "0009"},
                                    {451, 19, "Moves Score:", "1800"},
                                    {492, 14, "Level Score:", "3000"}};

QRect captionPlace(const PanelLine& line) { return QRect(kCaptionLeft, line.top, kCaptionWidth, line.height); }
QRect valuePlace(const PanelLine& line) { return QRect(kValueLeft, line.top, kValueWidth, line.height); }

// Planes the panel's label slots away above and below the face display and
// cuts them again where the still's labels lie.
void recutPanelSlots(QImage& screen) {
    paintScorePanelWood(screen, QRect(536, 8, 256, 150));
    paintScorePanelWood(screen, QRect(536, 305, 256, 217));
    std::vector<QRect> grooves{kName, kLevel};
    // Your Score and Max. Score lie close: one slot for each column of them.
    grooves.push_back(captionPlace(kRecordLines[0]).united(captionPlace(kRecordLines[1])));
    grooves.push_back(valuePlace(kRecordLines[0]).united(valuePlace(kRecordLines[1])));
    for (const PanelLine& line : kPlayLines) {
        grooves.push_back(captionPlace(line));
        grooves.push_back(valuePlace(line));
    }
    QPainter p(&screen);
    for (const QRect& groove : grooves) recessedSlot(p, groove);
}

void drawScorePanel(QPainter& p) {
    p.setRenderHint(QPainter::TextAntialiasing);
    const int right = Qt::AlignRight;
    const int centre = Qt::AlignHCenter;
    text(p, kName, QStringLiteral("Ann"), kCream, 13, centre, &kPanelBrown);
    for (const PanelLine& line : kRecordLines) {
        text(p, captionPlace(line), QString::fromLatin1(line.caption), kCream, 11, right);
        text(p, valuePlace(line), QString::fromLatin1(line.value), kLavender, 12, centre, &kPanelBrown);
    }
    text(p, kLevel, QStringLiteral("Level 5"), kCream, 15, centre);
    for (const PanelLine& line : kPlayLines) {
        text(p, captionPlace(line), QString::fromLatin1(line.caption), kCream, 13, right, &kCaptionBrown);
        text(p, valuePlace(line), QString::fromLatin1(line.value), kScoreGreen, 15, centre, &kPanelBrown);
    }
    // The notice that shows while the board is shuffled: inside the face
    // display's box as on the game screen, in its grey, a size smaller to fit
    // the band the still leaves free (kShufflingBand). The game screen asks
    // for Arial and shows Liberation Sans in its place (assets/store/fonts.cpp,
    // which the generator cannot link: the store is built from the art it
    // draws), so the still names that face itself, as letteringFont does.
    const QString notice = QStringLiteral("Shuffling...");
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(17);
    p.setFont(face);
    p.setPen(QColor(208, 208, 208));
    // Centred by hand: the band's own alignment would set it a pixel lower
    // and a pixel further right.
    const int width = QFontMetrics(face).horizontalAdvance(notice);
    p.drawText(QPoint(kShufflingBand.center().x() - width / 2, kShufflingBand.bottom() - 4), notice);
}

// The face display showing all six faces of the cube the tour points at,
// each slot's picture at its place on the game screen, and the target cube.
void drawFaceDisplayAndTarget(QPainter& p) {
    const auto faces = game::viewer::sixFaceRow(kPiece, kPointedState);
    if (!faces) platform::programError("no six faces for state " + std::to_string(kPointedState));
    struct Slot {
        int slot;
        int left, top;  // twips
    };
    // The front's frame lies one pixel round its picture.
    constexpr Slot kSlots[] = {{4, 9000, 3330}, {5, 10410, 2505}, {6, 9690, 3810},
                               {1, 9645, 3255}, {2, 9630, 2955},  {3, 10170, 2970}};
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(px(9630), px(3240), 35, 35);
    for (const Slot& s : kSlots) {
        const int code = (*faces)[static_cast<std::size_t>(s.slot - 1)];
        drawPicture(p, px(s.left), px(s.top), "face/" + std::to_string(s.slot) + "/" + std::to_string(code));
    }

    text(p, QRect(440, 405, 73, 20), QStringLiteral("Target"), kCream, 16, Qt::AlignHCenter);
    const game::faces::FaceRow target = shownFaces(kTargetState);
    paintSmallCube(p, QPoint(px(6705), px(6465)), target.front, target.top, target.right);
}

void drawButtonBar(QPainter& p) {
    drawPicture(p, px(345), px(8010), "button/quit");
    drawPicture(p, px(2880), px(8010), "button/selectlevel");
    drawPicture(p, px(5400), px(8010), "button/instructions");
    drawPicture(p, px(8145), px(8010), "button/start-disabled");
    drawPicture(p, px(9420), px(8010), "button/highscores");
    drawPicture(p, px(10680), px(8010), "button/mute");
}

QImage drawGameDemo() {
    QImage screen = pictureBook().pictures().at("thegame/background")();
    recutPanelSlots(screen);
    {
        QPainter p(&screen);
        drawBoard(p);
        drawScorePanel(p);
        drawFaceDisplayAndTarget(p);
        drawButtonBar(p);
    }
    QImage img = blankImage(800, 600);
    paintSandWeave(img, img.rect());
    tint(img, QColor(150, 95, 55));
    QPainter p(&img);
    p.drawImage(0, 0, screen.scaled(600, 450, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QColor(40, 18, 0));
    p.drawLine(600, 0, 600, 450);
    p.drawLine(0, 450, 600, 450);
    return img;
}

// A red frame drawn by hand: each side wanders a little off the straight.
QImage drawMarker(int w, int h, std::uint32_t seed) {
    QImage img = blankImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = 3.0;
    const std::array<QPointF, 4> corners{QPointF(inset, inset), QPointF(w - inset, inset),
                                         QPointF(w - inset, h - inset), QPointF(inset, h - inset)};
    QPainterPath path;
    for (int side = 0; side < 4; ++side) {
        const QPointF a = corners[static_cast<std::size_t>(side)];
        const QPointF b = corners[static_cast<std::size_t>((side + 1) % 4)];
        const QLineF edge(a, b);
        const QPointF along = (b - a) / edge.length();
        const QPointF normal(-along.y(), along.x());
        const int steps = std::max(4, static_cast<int>(edge.length() / 6));
        for (int i = 0; i <= steps; ++i) {
            const qreal t = static_cast<qreal>(i) / steps;
            const qreal wobble = (valueNoise(static_cast<float>(i) * 0.35f, static_cast<float>(side), seed) - 0.5f) *
                                 2.4 * std::sin(t * 3.14159265);
            const QPointF at = edge.pointAt(t) + normal * wobble;
            if (side == 0 && i == 0) path.moveTo(at);
            else path.lineTo(at);
        }
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(225, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    return img;
}

void addTourPictures(PictureBook& book) {
    book.add("tour/gamedemo", drawGameDemo);
    const int sizes[6][2] = {{605, 462}, {105, 225}, {105, 100}, {105, 55}, {190, 55}, {79, 75}};
    for (int m = 0; m < 6; ++m) {
        const int w = sizes[m][0];
        const int h = sizes[m][1];
        book.add("tour/marker/" + std::to_string(m),
                 [w, h, m] { return drawMarker(w, h, 900u + static_cast<std::uint32_t>(m)); });
    }
    book.add("tour/next", [] { return drawWordButton({140, 40}, QStringLiteral("Next"), 22, 331u); });
    book.add("tour/close", [] { return drawWordButton({140, 40}, QStringLiteral("Close"), 22, 337u); });
}

const PictureShelf kTourPictures(addTourPictures);

}  // namespace

}  // namespace tumbrix::assets::detail
