/*
 * Draws the toolbar icons with a painter, picking the shapes by key. Pictures of a document share
 * the page helper, and the result is wrapped in a QIcon for the caller. The keys must match those
 * the main window gives its buttons, since the match is by exact text.
 */
#include "shell/gui/toolbar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ard {

namespace {

// Outlines a sheet whose top right corner is cut, then adds two strokes for the folded flap. It
// leaves its own pen and white brush set on the painter, so callers choose theirs again
// afterwards.
void page(QPainter& p) {
    QPainterPath path;
    path.moveTo(3.5, 1.5);
    path.lineTo(10.5, 1.5);
    path.lineTo(13.5, 4.5);
    path.lineTo(13.5, 14.5);
    path.lineTo(3.5, 14.5);
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
}

// Rules a line at every second unit, both ends included when the step meets them: from 5 to 12
// gives y 5, 7, 9 and 11. The brush is left alone, but the pen is changed.
void lines(QPainter& p, int from, int to) {
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int y = from; y <= to; y += 2)
        p.drawLine(5, y, 11, y);
}

QPixmap draw(const QString& key) {
    QPixmap pm(32, 32);
    // The 32 pixels count as 16 logical units, so the shapes below are placed on a 16 by 16 grid
    // and stay sharp on dense screens. It has to be set before the painter opens. With a ratio of
    // 2, a one-unit pen centred on a half coordinate covers exactly two device pixels.
    pm.setDevicePixelRatio(2.0);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (key == "New") {
        page(p);
        p.setPen(QPen(QColor(230, 170, 0), 1.5));
        p.drawLine(QPointF(12, 8), QPointF(12, 14));
        p.drawLine(QPointF(9, 11), QPointF(15, 11));
    } else if (key == "Open") {
        p.setPen(QPen(QColor(120, 90, 20), 1));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(1.5, 4.5, 11, 9));
        p.drawRect(QRectF(1.5, 3.5, 5, 2));
        p.setBrush(QColor(250, 220, 120));
        QPolygonF lid;
        lid << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(12.5, 13.5) << QPointF(1.5, 13.5);
        p.drawPolygon(lid);
    } else if (key == "Save") {
        p.setPen(QPen(QColor(30, 40, 90), 1));
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
    } else if (key == "View") {
        page(p);
        lines(p, 5, 12);
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        // Alpha 200 lets the ruled lines show faintly through the lens.
        p.setBrush(QColor(200, 230, 255, 200));
        p.drawEllipse(QPointF(9, 9), 3.5, 3.5);
        p.drawLine(QPointF(11.5, 11.5), QPointF(15, 15));
    } else if (key == "Print") {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(QPen(QColor(0, 160, 0), 1));
        p.drawPoint(QPointF(12.5, 8.5));
    } else if (key == "Help") {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 100, 200));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(Qt::white);
        QFont f("Liberation Sans");
        // Sized in pixels, not points, so the sign keeps its fit in the 14-unit disc whatever the
        // screen's point scaling.
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, "?");
    } else if (key == "Exit") {
        p.setPen(QPen(QColor(90, 50, 20), 1));
        p.setBrush(QColor(170, 110, 60));
        p.drawRect(QRectF(2.5, 1.5, 8, 13));
        p.setPen(QPen(QColor(190, 30, 30), 1.8));
        p.drawLine(QPointF(8, 8), QPointF(15, 8));
        p.drawLine(QPointF(12, 5), QPointF(15, 8));
        p.drawLine(QPointF(12, 11), QPointF(15, 8));
    }
    // A key that matches no branch gets here with nothing drawn and yields a fully transparent
    // picture, not an error.
    return pm;
}

} // namespace

QIcon toolbarPicture(const QString& key) {
    return QIcon(draw(key));
}

} // namespace ard
