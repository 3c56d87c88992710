#include "reports/gui/report_choices_dialog.h"

#include "platform/gui/check_list.h"
#include "reports/gui/program_printer.h"
#include "reports/report_choices.h"
#include "shell/globals.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

namespace {
ReportChoicesDialog::PrinterBox& printerBox() {
    static ReportChoicesDialog::PrinterBox box = &ReportChoicesDialog::defaultPrinterBox;
    return box;
}
} // namespace

ReportChoicesDialog::ReportChoicesDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgRptChoices");
    setWindowTitle("Report Choices");
    setAttribute(Qt::WA_DeleteOnClose, false);

    chkReport_ = new gui::CheckList(kReportChoicesTitle, this);
    chkReport_->setObjectName("chkReport");
    for (const char* item : kReportChoiceItems)
        chkReport_->addItem(item);

    btnOK_ = new QPushButton("OK", this);
    btnOK_->setObjectName("btnOK");
    btnCancel_ = new QPushButton("Cancel", this);
    btnCancel_->setObjectName("btnCancel");
    btnPrnSetup_ = new QPushButton("Setup", this);
    btnPrnSetup_->setObjectName("btnPrnSetup");
    btnPrnSetup_->setVisible(false);
    for (QPushButton* b : {btnOK_, btnCancel_, btnPrnSetup_})
        b->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK_);
    buttons->addWidget(btnCancel_);
    buttons->addWidget(btnPrnSetup_);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(chkReport_, 1);
    layout->addLayout(buttons);
    setMinimumWidth(330);

    connect(btnOK_, &QPushButton::clicked, this, [this] {
        gRptChoices = chkReport_->value();
        accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPrnSetup_, &QPushButton::clicked, this, [this] {
        if (auto& box = printerBox()) box(this);
    });
}

ReportChoicesDialog::PrinterBox ReportChoicesDialog::setPrinterBox(PrinterBox box) {
    return std::exchange(printerBox(), std::move(box));
}

void ReportChoicesDialog::defaultPrinterBox(QWidget* parent) {
    // No choice of printing the selection or a page range, no print-to-file box.
    QPrintDialog box(&programPrinter(), parent);
    box.setWindowTitle("Print Reports");
    box.setOption(QAbstractPrintDialog::PrintSelection, false);
    box.setOption(QAbstractPrintDialog::PrintPageRange, false);
    box.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    box.setOption(QAbstractPrintDialog::PrintToFile, false);
    box.exec();
}

void ShowReportChoicesDialog(bool printerRoad) {
    ReportChoicesDialog dlg;
    dlg.setupButton()->setVisible(printerRoad);
    dlg.exec();
}

} // namespace ard
