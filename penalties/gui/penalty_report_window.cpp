#include "penalties/gui/penalty_report_window.h"

#include "platform/gui/input_dialog.h"
#include "platform/gui/single_byte_text.h"
#include "reports/print_master.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard::gui {

PenaltyReportWindow::PenaltyReportWindow(const QString& objectName, const QString& caption, QWidget* content)
    : QDialog(nullptr) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    btnPrn_ = new QPushButton(tr("Print"), this);
    btnPrn_->setObjectName("btnPrn");
    btnClose_ = new QPushButton(tr("Close"), this);
    btnClose_->setObjectName("btnClose");
    // Enter in the content must not press a button.
    btnPrn_->setAutoDefault(false);
    btnClose_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrn_);
    buttons->addWidget(btnClose_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content, 1);
    layout->addLayout(buttons);

    // The window stays open while the printer road runs over it.
    connect(btnPrn_, &QPushButton::clicked, this, [] { PrintMaster(1); });
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::close);
}

void PenaltyReportWindow::showModeless() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void PenaltyReportWindow::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Center(this);
    }
    QDialog::showEvent(event);
}

QFont reportTextFont() {
    QFont f("Courier New");
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

QString reportText(const std::string& bytes) {
    std::string s = bytes;
    for (char& ch : s)
        if (ch == '\0') ch = ' ';
    QString text = fromSingleByte(s);
    // The box keeps lines, not line ends: the one after the last line would add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith('\n')) text.chop(1);
    return text;
}

} // namespace ard::gui
