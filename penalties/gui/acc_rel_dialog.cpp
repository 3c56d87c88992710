/*
 * Lays out the accuracy-related penalty dialog and connects its widgets to AccRelController, which
 * holds the rules. The constructor does all the work in a fixed order: create and name the
 * widgets, arrange them, attach hints and signals, and only then let the controller load the case.
 * Later clicks go straight to the controller.
 */
#include "penalties/gui/acc_rel_dialog.h"

#include "platform/gui/amount_box.h"
#include "platform/gui/option_list.h"
#include "platform/gui/single_byte_text.h"
#include "platform/gui/text_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ard {

AccRelDialog::AccRelDialog(QWidget* parent)
    : gui::FormDialog("dlgInpAcc", "Accuracy Related Penalty", parent) {
    auto* optAcc = yesNo("CSOptAcc", "Calculate Accuracy Related Penalty");
    auto* amount = amountBox("CScurUnderPmt");
    auto* section = label(gui::sectionSign() + "6662", nullptr, "csLabel5");
    section->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A widget's font can only be read in place, so a copy is made bold and set back.
    QFont bold = section->font();
    bold.setBold(true);
    section->setFont(bold);

    auto* frame = new QGroupBox("Penalty Rate", this);
    frame->setObjectName("fraPenaltyRate");
    auto* optNormal = new QRadioButton("Normal Accuracy Related Penalty Rate", frame);
    optNormal->setObjectName("optNormalRate");
    auto* optEcon = new QRadioButton("Economic Substance Penalty Rate", frame);
    optEcon->setObjectName("optEconomicSubstanceRate");
    auto* optOther = new QRadioButton("Use a different penalty rate.", frame);
    optOther->setObjectName("optOtherRate");
    // A button group is exclusive by default, so picking one rate clears the other two. It does
    // not own the buttons; the frame does.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* r : {optNormal, optEcon, optOther})
        group->addButton(r);
    auto* rateBox = new gui::TextBox(frame);
    rateBox->setObjectName("txtAccuracyRelatedPenaltyRate");
    rateBox->setFixedWidth(70);
    auto* rateLabel = new QLabel("Accuracy Related Penalty Rate (20%=.2):", frame);
    rateLabel->setObjectName("lblAccuracyRelatedPenaltyRate");
    rateLabel->setBuddy(rateBox);
    auto* frameGrid = new QGridLayout(frame);
    frameGrid->setVerticalSpacing(6);
    frameGrid->addWidget(optNormal, 0, 0, 1, 2);
    frameGrid->addWidget(optEcon, 1, 0, 1, 2);
    frameGrid->addWidget(optOther, 2, 0, 1, 2);
    frameGrid->addWidget(rateLabel, 3, 0);
    frameGrid->addWidget(rateBox, 3, 1, Qt::AlignLeft);
    frameGrid->setColumnStretch(1, 1);

    auto* notes = new QPlainTextEdit(this);
    notes->setObjectName("txtAccNotes");
    notes->setReadOnly(true);
    notes->setFixedHeight(80);
    // Lets Tab move on to the next control, so the keyboard does not get stuck in the notes.
    notes->setTabChangesFocus(true);
    setNotesBox(notes);

    auto* ok = button("btnOK", "OK");
    auto* cancel = button("btnCancel", "Cancel");

    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    top->setVerticalSpacing(8);
    top->addWidget(section, 0, 0, 1, 2);
    top->addWidget(optAcc, 1, 0, 1, 2);
    addRow(top, 2, label("Accuracy Related Underpayment:", amount, "csLabel3"), amount);
    top->setColumnStretch(1, 1);

    auto* layout = mainLayout();
    layout->addLayout(top);
    layout->addWidget(frame);
    layout->addWidget(notes);
    layout->addLayout(buttonRow(ok, cancel));
    tabOrder({optAcc, amount, optNormal, optEcon, optOther, rateBox, notes, ok, cancel});
    setFormWidth(460);

    // Hints are looked up by object name, so a renamed control needs the same change in
    // AccRelHint. The list type is spelled out because the widgets are of different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{amount, optNormal, optEcon, optOther, rateBox})
        setHint(w, gui::fromSingleByte(AccRelHint(w->objectName().toStdString())));

    connect(optAcc, &gui::OptionList::picked, this,
            [this](int) { guarded([&] { controller_.CSOptAccClick(); }); });
    // The clicked signal comes from the user's action and not from setChecked, so marking a button
    // while loading does not run SetAccRelRate. The toggled signal would also fire for the button
    // being cleared.
    for (QRadioButton* r : {optNormal, optEcon, optOther})
        connect(r, &QRadioButton::clicked, this, [this] { guarded([&] { controller_.SetAccRelRate(); }); });
    // Passes on what OkClicked returns, so the return in the lambda matters.
    wireOkCancel(ok, cancel, [this] { return controller_.OkClicked(); });

    // Loading comes last, when every control the controller may read or set exists.
    guarded([&] { controller_.InitAccRelPen(); });
    optAcc->setFocus();
}

void ShowAccRelDialog() {
    gui::ShowModal<AccRelDialog>();
}

} // namespace ard
