/*
 * Asks which reports to produce and leaves the answer in gRptChoices. ShowReportChoicesDialog
 * builds a new dialog for each call, runs it modally and returns whether OK closed it; the caller
 * then reads the choice from the global.
 */
#include "reports/gui/report_choices_dialog.h"

#include "platform/gui/check_list.h"
#include "case/globals.h"
#include "platform/file_boxes.h"
#include "reports/report_choices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

ReportChoicesDialog::ReportChoicesDialog(QWidget* parent) : gui::InputDialog(parent) {
    setObjectName("dlgRptChoices");
    setWindowTitle("Report Choices");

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
    // Hidden unless ShowReportChoicesDialog turns it on for the printer road.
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
        // Stored before accept() ends the modal loop, so the choice is in place when
        // ShowReportChoicesDialog returns true. After Cancel the global still holds the earlier
        // choice, so the caller must go by the result.
        gRptChoices = chkReport_->value();
        accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // No choice of printing the selection or a page range, no print-to-file box; nothing is
    // read back, and the dialog stays open.
    connect(btnPrnSetup_, &QPushButton::clicked, this, [] { ShowPrinterBox({"Print Reports", 0x10000C}); });
}

bool ShowReportChoicesDialog(bool printerRoad) {
    // The dialog lives only for this call, and gRptChoices is not read back into its list.
    ReportChoicesDialog dlg;
    dlg.setupButton()->setVisible(printerRoad);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace ard
