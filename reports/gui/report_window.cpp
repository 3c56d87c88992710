/*
 * Provides the common frame of the report windows, content above a centred row of buttons, and the
 * fonts, sample texts and text conversion they share. A window is constructed, given its content
 * and perhaps more buttons, then shown; the tab order is settled at that last step. Windows delete
 * themselves when closed, so code that keeps a pointer to one needs a pointer that notices this.
 */
#include "reports/gui/report_window.h"

#include "platform/gui/grid.h"
#include "platform/gui/single_byte_text.h"
#include "reports/gui/qt_printer.h"
#include "reports/print_master.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    // Index 0 puts the content above the button row, and the stretch of 1 gives it the spare
    // height. A second call would add another widget, not replace the first.
    layout_->insertWidget(0, content, 1);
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

QPlainTextEdit* makeReportTextBox(const char* name, bool wrap, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(reportTextFont());
    box->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A box that wraps has no sideways scroll; the payroll report's wide lines scroll instead.
    box->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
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
