// What a report text box shows of its lines: whether each stands whole on one line of the box.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace guitest {

// Empty when every line of the box's text is laid out on one line of the box and shows whole
// (without scrolling, or with `sideways` within the sideways scroll bar's reach); a line that
// starts with `prose` may run on over more lines of the box, broken only between its words.
// Else the first line that does not, and why.
inline QString brokenLine(QPlainTextEdit* box, bool sideways = false, const QString& prose = {}) {
    QTextDocument* doc = box->document();
    const QScrollBar* bar = box->horizontalScrollBar();
    const double room = box->viewport()->width() - 2 * doc->documentMargin() +
                        (sideways && bar->isVisible() ? bar->maximum() : 0);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        doc->documentLayout()->blockBoundingRect(b); // lays the line out, seen or not
        const QTextLayout* l = b.layout();
        const QString text = b.text();
        const bool mayWrap = !prose.isEmpty() && text.startsWith(prose);
        if (l->lineCount() != 1 && !mayWrap)
            return QString("on %1 lines: \"%2\"").arg(l->lineCount()).arg(text);
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine line = l->lineAt(i);
            if (std::floor(line.naturalTextWidth()) > room) // less than a pixel holds no glyph
                return QString("%1 of %2 pixels shown: \"%3\"")
                    .arg(room)
                    .arg(line.naturalTextWidth())
                    .arg(text);
            const int end = line.textStart() + line.textLength();
            if (i + 1 < l->lineCount() && text[end - 1] != u' ' && text[end] != u' ')
                return QString("broken inside a word: \"%1\" / \"%2\"").arg(text.left(end), text.mid(end));
        }
    }
    return {};
}

} // namespace guitest
