#include "assets/background.h"

#include <QPainter>
#include <vector>

#include "assets/bevels.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

// Where the screen is split up; the widgets on top are laid out to match.
const QRect kPlayArea(0, 0, 527, 503);
const QRect kScorePanel(527, 0, 273, 600);
const QRect kButtonBar(0, 503, 527, 97);
const QRect kFaceDisplay(594, 166, 136, 126);
const QRect kTargetFrame(424, 400, 103, 103);
const QColor kFaceDisplayColour(100, 50, 0);

// The score labels, each sitting in a slot of its own.
const QRect kLabels[] = {
    {578, 25, 171, 24},                          // player's name
    {578, 74, 89, 21},  {677, 74, 65, 21},       // your score
    {578, 99, 89, 21},  {677, 99, 65, 21},       // best score
    {620, 136, 84, 20}, {685, 136, 26, 20},      // level
    {578, 319, 89, 21}, {677, 319, 65, 21},      // time
    {578, 356, 89, 21}, {677, 356, 65, 21},      // time score
    {578, 408, 89, 21}, {677, 408, 65, 21},      // moves
    {578, 445, 89, 21}, {677, 445, 65, 21},      // moves score
    {578, 496, 89, 21}, {677, 496, 65, 21},      // level score
};

// Shallow trays the buttons stand in, so they look set into the wood.
const QRect kPanelTray(535, 526, 253, 66);
const QRect kBarTray(13, 526, 507, 66);

void tray(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(50, 22, 0, 45));
    bevel(p, r, 3, -0.8f);
}

}  // namespace

void paintScorePanelWood(QImage& img, const QRect& area) { paintWood(img, area, 11u, Grain::Vertical); }

QImage drawBackground() {
    QImage img = blankImage(800, 600);
    paintSandWeave(img, kPlayArea);
    paintScorePanelWood(img, kScorePanel);
    paintWood(img, kButtonBar, 23u, Grain::Horizontal);

    QPainter p(&img);
    // The play area lies a little below the wood around it.
    bevel(p, kPlayArea, 4, -0.7f);
    bevel(p, kScorePanel, 5, 0.9f);
    bevel(p, kButtonBar, 5, 0.9f);

    // Labels that overlap (the level's caption and number) share one slot.
    std::vector<QRect> grooves;
    for (const QRect& label : kLabels) {
        if (!grooves.empty() && grooves.back().intersects(label)) {
            grooves.back() = grooves.back().united(label);
        } else {
            grooves.push_back(label);
        }
    }
    for (const QRect& groove : grooves) recessedSlot(p, groove);

    // The face display: a deep, dark well with a wide sloping rim.
    bevel(p, kFaceDisplay.adjusted(-5, -5, 5, 5), 5, -1.2f);
    p.fillRect(kFaceDisplay, kFaceDisplayColour);

    tray(p, kPanelTray);
    tray(p, kBarTray);

    // The target frame: a narrow wooden moulding around a dark well.
    QImage frameWood = blankImage(kTargetFrame.width(), kTargetFrame.height());
    paintWood(frameWood, frameWood.rect(), 31u, Grain::Horizontal);
    p.drawImage(kTargetFrame.topLeft(), frameWood);
    bevel(p, kTargetFrame, 3, 1.0f);
    const QRect well = kTargetFrame.adjusted(6, 6, -6, -6);
    p.fillRect(well, QColor(58, 30, 8));
    bevel(p, well, 3, -1.2f);
    p.end();
    return img;
}

}  // namespace tumbrix::assets::detail
