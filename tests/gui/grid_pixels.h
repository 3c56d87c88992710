// What a grid shows, read from its pixels: whether a cell's text is drawn whole, and the
// picture of its title row.
#pragma once

#include "platform/gui/grid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QString>

namespace guitest {

// Empty when the cell's text is drawn whole; else what is wrong. The text is whole when its
// ink starts inside the cell (a text cut by the cell's left edge runs into it) and is as wide
// as the text set in the grid's font, give or take the faint edges of smoothed glyphs (less
// than the narrowest digit, which a cut between two glyphs loses).
inline QString cutText(ard::gui::Grid* g, int row, int col) {
    g->clearSelection();
    g->setCurrentIndex({});
    g->scrollTo(g->model()->index(row - 1, col));
    const QRect cell = g->cellRect(row, col);
    if (cell.isEmpty()) return "the cell is not in view";
    const QImage img = g->viewport()->grab(cell).toImage();
    int left = -1, right = -1;
    // The last column and row of a cell hold its grid lines.
    for (int x = 0; x < img.width() - 1; ++x)
        for (int y = 0; y < img.height() - 1; ++y)
            if (qGray(img.pixel(x, y)) < 200) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    const QString text = g->text(row, col).trimmed();
    if (left < 0) return "no text drawn for \"" + text + "\"";
    if (left == 0) return "\"" + text + "\" runs into the cell's left edge";
    const int width = QFontMetrics(g->font()).tightBoundingRect(text).width();
    if (right - left + 1 < width - 3)
        return QString("\"%1\" drawn %2 pixels wide of its %3").arg(text).arg(right - left + 1).arg(width);
    return {};
}

// The title row as it is drawn.
inline QImage titlePicture(ard::gui::Grid* g) {
    return g->horizontalHeader()->grab().toImage();
}

// Empty when the titles stay in view, drawn as before, once the rows have scrolled to the
// last one; else what is wrong.
inline QString titlesScrollAway(ard::gui::Grid* g) {
    g->scrollToTop();
    QCoreApplication::processEvents();
    const QImage before = titlePicture(g);
    if (!g->horizontalHeader()->isVisible()) return "no title row in view";
    g->scrollToBottom();
    QCoreApplication::processEvents();
    QString wrong;
    if (g->cellRect(1, 0).bottom() >= 0)
        wrong = "the first row is still in view";
    else if (g->horizontalHeader()->geometry().bottom() >= g->viewport()->geometry().top())
        wrong = "the titles lie over the rows";
    else if (titlePicture(g) != before)
        wrong = "the titles are not drawn as before";
    g->scrollToTop();
    return wrong;
}

} // namespace guitest
