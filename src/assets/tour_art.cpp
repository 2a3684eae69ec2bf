// The instructions tour's pictures: a still of the game screen during a
// level-5 game, reduced onto a brown woven ground (tour/gamedemo); the red
// hand-drawn marker frames laid over it (tour/marker/0 .. 5); and the tour's
// Next and Close plates (tour/next, tour/close).
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

#include "assets/background.h"
#include "assets/bevels.h"
#include "assets/face_colours.h"
#include "assets/buttons.h"
#include "assets/picture_book.h"
#include "assets/noise.h"
#include "assets/sketch.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

// Places on the game screen in pixels (a fifteenth of its twips).
int px(int twips) { return twips / 15; }

const QColor kCream(255, 233, 163);
const QColor kCaptionBrown(143, 77, 38);
const QColor kPanelBrown(100, 50, 0);
const QColor kScoreGreen(0, 255, 0);
const QColor kLavender(227, 227, 255);

// A 3 x 3 board of three-colour cubes part way through a game: front faces
// by row and column of the board, the top faces of its first row and the
// right faces of its last column.
constexpr int kFronts[3][3] = {{1, 4, 2}, {2, 1, 1}, {4, 2, 1}};
constexpr int kTops[3] = {2, 1, 4};
constexpr int kRights[3] = {1, 4, 2};

// A picture of the game screen, drawn by its own recipe.
void drawPicture(QPainter& p, int left, int top, const std::string& key) {
    p.drawImage(left, top, pictureBook().pictures().at(key)());
}

void drawCell(QPainter& p, const QRect& r, int code) {
    p.fillRect(r, faceColour(code));
    bevel(p, r.adjusted(1, 1, -1, -1), 5, 0.9f);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void drawBoard(QPainter& p) {
    drawPicture(p, px(1650), px(1995), "shadow/medium");
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            drawCell(p, QRect(px(795 + 1035 * (col + 1)), px(1020 + 1035 * (row + 1)), 70, 70), kFronts[row][col]);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    // Top faces above the first row, right faces beside the last column.
    for (int col = 0; col < 3; ++col) {
        const QPointF at(px(825 + 1035 * (col + 1)), px(1020 + 1035 - 570));
        p.setBrush(faceColour(kTops[col]).lighter(112));
        p.drawPolygon(QPolygonF{{0, 38}, {69, 38}, {107, 0}, {38, 0}}.translated(at));
    }
    for (int row = 0; row < 3; ++row) {
        const QPointF at(px(4950), px(480 + 1035 * (row + 1)));
        p.setBrush(faceColour(kRights[row]).darker(125));
        p.drawPolygon(QPolygonF{{0, 38}, {38, 0}, {38, 68}, {0, 106}}.translated(at));
    }
    p.restore();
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
    // The notice that shows while the board is shuffled.
    p.setFont(letteringFont(14, false));
    p.setPen(QColor(208, 208, 208));
    p.drawText(QRect(596, 155, 129, 16), Qt::AlignCenter, QStringLiteral("Shuffling..."));
}

void drawFaceDisplayAndTarget(QPainter& p) {
    // The six faces of the first cube of the board's middle row, the one the
    // tour points at: cream front and back, blue top and bottom, pink sides.
    paintArrow(p, QPointF(610, 240), QPointF(632, 240), 8, faceColour(4));
    paintArrow(p, QPointF(655, 288), QPointF(655, 266), 8, faceColour(1));
    paintArrow(p, QPointF(720, 200), QPointF(702, 217), 8, faceColour(2));
    paintCube(p, QRectF(638, 224, 36, 36), 14, faceColour(2), faceColour(1), faceColour(4));

    text(p, QRect(440, 405, 73, 20), QStringLiteral("Target"), kCream, 16, Qt::AlignHCenter);
    paintCube(p, QRectF(448, 440, 40, 40), 14, faceColour(1), faceColour(2), faceColour(4));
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
