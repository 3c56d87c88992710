// Every control of the platform layer in one dialog, grabbed so the set can be looked at as a
// picture in the folder ARD_GRAB_DIR names (ctest gives it build/gallery/).
#include "platform/gui/amount_box.h"
#include "platform/gui/check_list.h"
#include "platform/gui/date_box.h"
#include "platform/gui/grid.h"
#include "platform/gui/input_dialog.h"
#include "platform/gui/label.h"
#include "platform/gui/number_box.h"
#include "platform/gui/option_list.h"
#include "platform/gui/progress_bar.h"
#include "platform/gui/rate_box.h"
#include "platform/gui/text_box.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "drain_events.h"
#include "grab.h"

using namespace ard;
using namespace ard::gui;
using guitest::grab;

// One test builds the whole dialog, checks the little that can be checked by code (the window
// comes up, the hint appears, the list takes the focus) and leaves the rest to the eye. It is
// skipped when no folder for the pictures is named.
class TestGallery : public QObject {
    Q_OBJECT
  private slots:
    void gallery() {
        const QString folder = qEnvironmentVariable("ARD_GRAB_DIR");
        if (folder.isEmpty()) QSKIP("no pictures asked for (ARD_GRAB_DIR)");
        // Creates missing parent folders too, and succeeds when the folder is already there.
        QVERIFY(QDir().mkpath(folder));
        InputDialog dlg;
        dlg.setWindowTitle("Control Gallery");
        auto* top = new QHBoxLayout;
        auto* form = new QGridLayout;
        int row = 0;
        // Puts a label and its control on one form row and steps row on, which the lines after the
        // last add go on counting with. The widgets have no parent yet; they get the dialog when
        // the layouts are joined to it below.
        auto add = [&](const QString& label, QWidget* w) {
            form->addWidget(new Label(label), row, 0, Qt::AlignRight | Qt::AlignVCenter);
            form->addWidget(w, row++, 1);
        };
        auto* desc = new TextBox;
        desc->setMaxLength(16);
        desc->setText("Estimated tax");
        add("Description of Payment:", desc);
        auto* date = new DateBox;
        date->setText("3/5/2018");
        add("Payment Date:", date);
        // Left unset, to show how an empty date box looks beside a filled one.
        auto* empty = new DateBox;
        add("Empty Date:", empty);
        auto* amount = new AmountBox;
        amount->setValue(Currency::fromText("12345.67"));
        add("Payment Amount:", amount);
        auto* zero = new AmountBox;
        add("Allocate To Tax:", zero);
        auto* rate = new RateBox;
        rate->setText("25");
        add("Rate (%):", rate);
        auto* days = new NumberBox;
        days->setValue(30);
        add("Stop Days (0-30):", days);
        auto* disabled = new AmountBox;
        disabled->setValue(Currency::fromText("500"));
        disabled->setEnabled(false);
        add("Disabled Amount:", disabled);
        auto* unalloc = new Label("Unallocated: 0.00");
        form->addWidget(unalloc, row++, 1);
        auto* irs = new QCheckBox("Use IRS Allocation Method");
        irs->setChecked(true);
        form->addWidget(irs, row++, 1);
        form->setColumnStretch(1, 1);
        // row is now one past the last row used. Stretching that empty row takes up the spare
        // height, so the rows above stay together at the top.
        form->setRowStretch(row, 1);

        auto* side = new QVBoxLayout;
        auto* yesNo = new OptionList("Payroll Tax", {"&Yes", "&No"});
        yesNo->setHorizontal(true);
        yesNo->setIndex(1);
        side->addWidget(yesNo);
        auto* start = new OptionList("Starting Situation", {"&Underpayment", "O&verpayment"});
        side->addWidget(start);
        auto* reports = new CheckList("Reports");
        for (const char* s : {"1;Inputs", "2;Summary", "4;Detailed Analysis", "8;Failure To File or Pay",
                              "16;Accuracy Related", "32;Payroll Deposit"})
            reports->addItem(s);
        // The number before the semicolon is what an item adds to the value, so 2 + 4 ticks
        // Summary and Detailed Analysis.
        reports->setValue(2 + 4);
        side->addWidget(reports);
        side->addStretch();

        auto* buttons = new QVBoxLayout;
        auto* ok = new QPushButton("OK");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(new QPushButton("Cancel"));
        buttons->addStretch();

        // The form and the side column share the width 3 to 2; the buttons get no stretch and keep
        // their natural width.
        top->addLayout(form, 3);
        top->addLayout(side, 2);
        top->addLayout(buttons);

        auto* grid = new Grid;
        grid->setRows(4);
        grid->setCols(4);
        const char* titles[] = {"DATE", "DESCRIPTION", "AMOUNT", "BALANCE"};
        for (int c = 0; c < 4; ++c) {
            grid->setText(0, c, titles[c]);
            grid->setColWidthTwips(c, c == 1 ? 2600 : 1300);
            // Code 7 is right and vertically centred, for the two money columns.
            if (c >= 2) grid->setColAlignment(c, Grid::alignmentOf(7));
        }
        const char* rows[3][4] = {{"01/01/2018", "Initial Balance", "10,000.00", "10,000.00"},
                                  {"03/05/2018", "Estimated tax", "-2,345.67", "7,654.33"},
                                  {"06/30/2018", "Stop Date", "0.00", "7,812.09"}};
        // Row 0 holds the titles, so data row r goes to grid row r + 1: one title row and three
        // data rows fill the four set above.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                grid->setText(r + 1, c, rows[r][c]);
        grid->setMinimumHeight(130);

        auto* progress = new ProgressBar;
        progress->setRange(0, 120);
        progress->setValue(45);
        auto* notes = new QLabel;
        notes->setFrameShape(QFrame::StyledPanel);
        notes->setMinimumHeight(40);
        // The hint of the focused control is shown in this label, so it is named before the dialog
        // is shown and the focus moves.
        dlg.setNotesBox(notes);
        dlg.setHint(date, "Enter the date the payment was received, as m/d/yyyy.");

        // Made on the dialog, this layout hands it every widget of the layouts added to it. They
        // are deleted with dlg at the end of the test.
        auto* all = new QVBoxLayout(&dlg);
        all->addLayout(top);
        all->addWidget(grid);
        all->addWidget(new Label("Calculate penalties:"));
        all->addWidget(progress);
        all->addWidget(notes);

        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        date->setFocus();
        QCOMPARE(notes->text(), QString("Enter the date the payment was received, as m/d/yyyy."));
        // Lets the pending layout and paint events run first, so the picture shows the finished
        // state.
        guitest::drainEvents();
        grab(&dlg, "gallery");
        qInfo("gallery written to %s", qPrintable(folder + "/gallery.png"));
        // The lists with the focus: the focus mark sits on the current item.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.setAttribute(Qt::WA_KeyboardFocusChange); // as after moving with the keyboard
        yesNo->setFocus(Qt::TabFocusReason);
        QVERIFY(yesNo->hasFocus());
        guitest::drainEvents();
        // Grabs just the list, not the dialog, so the focus mark fills a picture of its own.
        grab(yesNo, "gallery_option_focus");
    }
};

QTEST_MAIN(TestGallery)
#include "test_gallery.moc"
