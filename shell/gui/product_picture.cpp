/*
 * Paints a square picture of any requested size from shapes given in a fixed 100 by 100 space.
 * Later shapes cover earlier ones: blue tile, ruled page, gold disc, then the percent sign.
 */
#include "shell/gui/product_picture.h"

#include <QLinearGradient>
#include <QPainter>

namespace ard {

QPixmap productPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below rely on this scale. At size 50 the factor is 0.5, so the tile from 2
    // to 98 lands on pixels 1 to 49.
    p.scale(size / 100.0, size / 100.0);

    QLinearGradient g(0, 0, 100, 100);
    g.setColorAt(0, QColor(30, 80, 150));
    g.setColorAt(1, QColor(15, 45, 95));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 14, 14);

    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(QRectF(18, 14, 52, 70), 4, 4);
    p.setPen(QPen(QColor(170, 190, 215), 2));
    // Gives six rules, at y 28, 37, 46, 55, 64 and 73.
    for (int y = 28; y <= 74; y += 9)
        p.drawLine(24, y, 64, y);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 170, 30));
    p.drawEllipse(QPointF(72, 70), 20, 20);
    p.setPen(QPen(QColor(120, 70, 0), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 80), QPointF(80, 60));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 70, 0), 3));
    p.drawEllipse(QPointF(65.5, 63.5), 3.5, 3.5);
    p.drawEllipse(QPointF(78.5, 76.5), 3.5, 3.5);
    return pm;
}

} // namespace ard
