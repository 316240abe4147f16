/*
 * Paints the Options dialog's tab icons in code. optionsTabIcon picks one of five drawing
 * functions by resource number and runs it on a 16 by 16 transparent pixmap with antialiasing, in
 * coordinates from 0 to 16. The drawing functions share no state, and each sets the pen and brush
 * it needs before its shapes.
 */
#include "ui/qt/options_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tessarine::ui {

namespace {

// Width and height in pixels of every icon; the drawing functions use fixed coordinates inside
// this square, so changing it does not rescale them.
constexpr int kSize = 16;

// An eye: what the board shows.
void drawVisualization(QPainter& p) {
    QPainterPath eye;
    eye.moveTo(1, 8);
    // Two quadratic curves, one bending up and one bending down, make a lens shape from (1,8) to
    // (15,8), and the second curve ends back at the start.
    eye.quadTo(8, 0, 15, 8);
    eye.quadTo(8, 16, 1, 8);
    p.setPen(QPen(QColor(30, 40, 70), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    // The iris and pupil are filled without an outline, and the pupil is drawn last so it lies on
    // top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(QPointF(8, 8), 3.2, 3.2);
    p.setBrush(QColor(10, 10, 20));
    p.drawEllipse(QPointF(8, 8), 1.4, 1.4);
}

// A piece of board with an X and an O: who plays and how well.
void drawGame(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 214, 160));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    p.setPen(QPen(QColor(150, 120, 70), 1));
    // Lines through the centre split the board into four cells; the X goes in the top-left cell
    // and the O in the bottom-right.
    p.drawLine(QPointF(8, 1), QPointF(8, 15));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.setPen(QPen(QColor(200, 30, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 2.5), QPointF(5.8, 5.8));
    p.drawLine(QPointF(5.8, 2.5), QPointF(2.5, 5.8));
    p.setPen(QPen(QColor(30, 60, 190), 1.6));
    // The brush still holds the board colour from the background, so without clearing it the O
    // would be drawn as a filled disc.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(11.8, 11.8), 2.2, 2.2);
}

// A check mark in a box: the questions the program asks.
void drawGeneral(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    // A one-pixel pen centred on half coordinates covers whole pixels, so the border stays sharp
    // under antialiasing.
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(QColor(20, 140, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(4, 8.5);
    tick.lineTo(7, 11.5);
    tick.lineTo(12.5, 4);
    // The tick is an open path; with a brush set, the triangle its three points enclose would be
    // filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// A painter's palette: the look.
void drawSkins(QPainter& p) {
    QPainterPath palette;
    palette.addEllipse(QRectF(0.5, 1.5, 15, 13));
    QPainterPath hole;
    hole.addEllipse(QRectF(9, 9, 3.5, 3));
    p.setPen(QPen(QColor(110, 70, 30), 1));
    p.setBrush(QColor(222, 184, 135));
    // Subtracting the hole makes a real opening where the transparent background shows through,
    // rather than a spot painted over the palette.
    p.drawPath(palette.subtracted(hole));
    p.setPen(Qt::NoPen);
    const QColor paints[] = {QColor(220, 30, 30), QColor(30, 150, 40), QColor(30, 70, 220),
                             QColor(240, 200, 20)};
    const QPointF spots[] = {{4, 6}, {7.5, 4}, {11.5, 5.2}, {4.5, 10}};
    // paints and spots pair by index; both hold four entries, which is the loop's bound.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(paints[i]);
        p.drawEllipse(spots[i], 1.6, 1.6);
    }
}

// A loudspeaker with sound waves.
void drawSound(QPainter& p) {
    QPainterPath speaker;
    speaker.moveTo(1.5, 6);
    speaker.lineTo(4.5, 6);
    speaker.lineTo(8.5, 2.5);
    speaker.lineTo(8.5, 13.5);
    speaker.lineTo(4.5, 10);
    speaker.lineTo(1.5, 10);
    speaker.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(90, 90, 100));
    p.drawPath(speaker);
    p.setPen(QPen(QColor(30, 90, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // QPainter angles are in sixteenths of a degree, so this arc starts at -60 degrees and sweeps
    // 120, facing right; the second arc's larger rectangle gives the outer wave.
    p.drawArc(QRectF(7, 5, 5, 6), -60 * 16, 120 * 16);
    p.drawArc(QRectF(6.5, 2.5, 8.5, 11), -60 * 16, 120 * 16);
}

}  // namespace

QIcon optionsTabIcon(int resource) {
    // Stays null only on the default path, which returns before the pointer would be called.
    void (*draw)(QPainter&) = nullptr;
    switch (resource) {
        case 135:
            draw = drawVisualization;
            break;
        case 131:
            draw = drawGame;
            break;
        case 133:
            draw = drawGeneral;
            break;
        case 129:
            draw = drawSkins;
            break;
        case 134:
            draw = drawSound;
            break;
        default:
            return {};
    }
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's content is undefined, so it is cleared to transparent before anything is
    // painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Ending the painter finishes its work on the pixmap before QIcon takes it.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace tessarine::ui
