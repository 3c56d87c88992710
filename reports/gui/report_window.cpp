#include "reports/gui/report_window.h"

#include "platform/gui/grid.h"
#include "platform/gui/single_byte_text.h"
#include "reports/gui/qt_printer.h"
#include "reports/print_master.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ard {

ReportWindow::ReportWindow(const char* name, const QString& caption, bool withPrint, QWidget* parent)
    : gui::InputDialog(parent) {
    setFixedBorder(false);
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    layout_ = new QVBoxLayout(this);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setObjectName("btnClose");
    btnClose_->setAutoDefault(false);
    buttons_->addWidget(btnClose_);
    buttons_->addStretch(1);
    layout_->addLayout(buttons_);
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
    if (withPrint) {
        btnPrn_ = new QPushButton("Print", this);
        btnPrn_->setObjectName("btnPrn");
        addButton(btnPrn_);
        connect(btnPrn_, &QPushButton::clicked, this, [] { PrintMaster(1); });
    }
}

void ReportWindow::setContent(QWidget* content) {
    content_ = content;
    layout_->insertWidget(0, content, 1);
    if (auto* box = qobject_cast<QPlainTextEdit*>(content)) {
        ownTextWidth_ = box->minimumWidth();
        connect(box, &QPlainTextEdit::textChanged, this, [this, box] { fitText(box); });
        fitText(box);
    }
}

// A wrapped line could read as two, its figure apart from its label. Blanks at a line's end
// show nothing and need no room.
void ReportWindow::fitText(QPlainTextEdit* box) {
    if (box->lineWrapMode() != QPlainTextEdit::NoWrap) return;
    const QFontMetricsF fm(box->font());
    qreal widest = 0;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        const QString line = b.text();
        qsizetype shown = line.size();
        while (shown > 0 && line[shown - 1].isSpace())
            --shown;
        if (shown > 0) widest = std::max(widest, fm.horizontalAdvance(line.left(shown)));
    }
    const int wanted = static_cast<int>(std::ceil(widest)) +
                       2 * static_cast<int>(box->document()->documentMargin()) + box->cursorWidth() +
                       2 * box->frameWidth() + box->verticalScrollBar()->sizeHint().width();
    // The window's margins and frame beside the box; the frame is known once it is shown, and
    // room is kept for one till then.
    constexpr int kFrameRoom = 16;
    const QMargins m = layout_->contentsMargins();
    const int around = m.left() + m.right() + (isVisible() ? frameGeometry().width() - width() : kFrameRoom);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = s ? s->availableGeometry() : QRect(0, 0, wanted + around, 0);
    const int before = width();
    box->setMinimumWidth(std::max(ownTextWidth_, std::min(wanted, screenArea.width() - around)));
    if (!isVisible()) return;
    // An open window grows about its centre, as it was centred when it loaded.
    layout_->activate();
    if (width() > before) move(std::max(screenArea.left(), x() - (width() - before) / 2), y());
}

void ReportWindow::showEvent(QShowEvent* event) {
    // Tab order as the window reads: the content, then the buttons from left to right.
    QWidget* previous = content_;
    // Done at each showing because buttons can be added after construction. The Inputs window goes
    // from its text to Payments, Other Charges, Payroll Liabilities and Close; the stretches at
    // both ends have no widget and are skipped.
    for (int i = 0; i < buttons_->count(); ++i) {
        QWidget* w = buttons_->itemAt(i)->widget();
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    gui::InputDialog::showEvent(event);
}

void ReportWindow::addButton(QPushButton* button) {
    button->setAutoDefault(false);
    // Inserting at Close's own index keeps Close last, with the added buttons before it in the
    // order of the calls.
    buttons_->insertWidget(buttons_->indexOf(btnClose_), button);
}

void ReportWindow::showModeless() {
    show();
    raise();
    activateWindow();
}

void ReportWindow::reject() {
    // Escape unloads the window as Close does, so the next View builds it afresh.
    gui::InputDialog::reject();
    // Deletion waits for the event loop because the window is still running its own handler.
    // Asking for it more than once does no harm.
    deleteLater();
}

void CloseReportWindows() {
    // Hidden windows, such as those already closed and awaiting deletion, are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* report = qobject_cast<ReportWindow*>(w); report && report->isVisible()) report->close();
}

void styleReportGrid(gui::Grid* grid) {
    QFont f = grid->font();
    f.setPointSizeF(8.25);
    grid->setFont(f);
    grid->setTextElideMode(Qt::ElideNone);
}

const QStringList& justifiedAmountTexts() {
    // Both samples have 14 characters, the minus sign taking the place of a digit; amountTexts
    // allows 15, a sign before all nine digits.
    static const QStringList texts = {"999,999,999.99", "-99,999,999.99"};
    return texts;
}

const QStringList& amountTexts() {
    static const QStringList texts = {"999,999,999.99", "-999,999,999.99"};
    return texts;
}

const QStringList& dateTexts() {
    static const QStringList texts = {"00/00/0000"};
    return texts;
}

int windowWidthFor(const QWidget* window, const gui::Grid* grid) {
    // A window without a layout counts as having no margins.
    const QMargins m = window->layout() ? window->layout()->contentsMargins() : QMargins();
    return grid->contentWidth() + m.left() + m.right();
}

QFont reportTextFont() {
    QFont f(QtPrinter::familyFor("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

QPlainTextEdit* makeReportTextBox(const char* name, ReportLines lines, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(reportTextFont());
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    switch (lines) {
    case ReportLines::Whole:
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        break;
    case ReportLines::Scrolled:
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        break;
    case ReportLines::Prose:
        // Never inside a word: a figure stays whole.
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WordWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        break;
    }
    return box;
}

QString reportTextForBox(const std::string& text) {
    QString s = gui::fromSingleByte(text);
    // Line ends are converted before the last one is dropped, so no stray carriage return stays
    // behind: "A\r\nB\r\n" becomes "A\nB". Just one line end goes, so a further blank line at the
    // end is kept.
    s.replace("\r\n", "\n");
    // A cleared fixed text holds NULs; the box shows them as blanks rather than ending the text.
    s.replace(QChar(0), QChar(' '));
    if (s.endsWith('\n')) s.chop(1);
    return s;
}

} // namespace ard
