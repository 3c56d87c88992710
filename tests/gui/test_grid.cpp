// The report grid: shape, cells, rows drawn from a source, widths in twips and for the widest
// texts, alignment codes, the title row that stays in view.
#include "platform/gui/grid.h"
#include "platform/gui/input_dialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include "drain_events.h"
#include "grid_pixels.h"

using namespace ard::gui;

class TestGrid : public QObject {
    Q_OBJECT
  private slots:
    void shapeAndCells() {
        Grid g;
        g.setRows(3);
        g.setCols(9);
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.cols(), 9);
        g.setText(0, 2, "DESCRIPTION");
        g.setText(2, 8, "1,234.56");
        QCOMPARE(g.text(0, 2), QString("DESCRIPTION"));
        QCOMPARE(g.text(2, 8), QString("1,234.56"));
        QCOMPARE(g.text(1, 1), QString());
        g.setText(3, 0, "past the end"); // ignored, as is reading there
        QCOMPARE(g.text(3, 0), QString());
        g.setRows(604);
        g.setText(602, 0, "TOTALS");
        QCOMPARE(g.text(602, 0), QString("TOTALS"));
        QCOMPARE(g.text(2, 8), QString("1,234.56"));
        QVERIFY(!g.model()->flags(g.model()->index(0, 1)).testFlag(Qt::ItemIsEditable));
        g.setRows(2); // the rows cut off take their texts with them
        g.setRows(604);
        QCOMPARE(g.text(602, 0), QString());
        QCOMPARE(g.text(0, 2), QString("DESCRIPTION"));
    }

    // A long grid asks its source only for the rows it draws or is asked for, once per row
    // drawn, and a text set on a cell takes the place of the source's.
    void rowsFromASource() {
        Grid g;
        g.setRows(100002);
        g.setCols(3);
        int asked = 0;
        g.setRowCells(1, 100000, [&](int row) {
            ++asked;
            return QStringList{QString::number(row), "Payment", QString("%1.00").arg(row * 10)};
        });
        g.setText(100001, 0, "TOTALS");
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QTRY_VERIFY(asked > 0);
        guitest::drainEvents(); // every row the drawing asks for, asked
        QVERIFY2(asked < 60, qPrintable(QString::number(asked)));
        QCOMPARE(g.text(1, 2), QString("10.00"));
        QCOMPARE(g.text(54321, 0), QString("54321"));
        QCOMPARE(g.text(54321, 1), QString("Payment"));
        QCOMPARE(g.text(100001, 0), QString("TOTALS"));
        QCOMPARE(g.text(100001, 1), QString());
        QCOMPARE(g.text(0, 0), QString()); // the title row is not the source's
        asked = 0;
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        QTRY_VERIFY(asked > 0);
        guitest::drainEvents();
        QVERIFY2(asked < 60, qPrintable(QString::number(asked)));
        QCOMPARE(g.model()->index(g.model()->rowCount() - 1, 0).data().toString(), QString("TOTALS"));
    }

    void alignmentCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("alignment");
        QTest::newRow("0 left top") << 0 << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("4 centre") << 4 << int(Qt::AlignHCenter | Qt::AlignVCenter);
        QTest::newRow("7 right centre") << 7 << int(Qt::AlignRight | Qt::AlignVCenter);
        QTest::newRow("8 right bottom") << 8 << int(Qt::AlignRight | Qt::AlignBottom);
        QTest::newRow("9 general") << 9 << int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    void alignmentCodes() {
        QFETCH(int, code);
        QFETCH(int, alignment);
        QCOMPARE(int(Grid::alignmentOf(code)), alignment);
    }

    void columnAlignmentHoldsForLaterRows() {
        Grid g;
        g.setRows(2);
        g.setCols(3);
        g.setColAlignment(1, Grid::alignmentOf(7));
        g.setRows(5);
        QCOMPARE(g.alignment(4, 1), Grid::alignmentOf(7));
        QCOMPARE(g.alignment(4, 0), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(g.model()->index(3, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Grid::alignmentOf(7));
        QVERIFY(g.titleFont().bold()); // the title row
        QVERIFY(!g.font().bold());
        // A title font of its own; what it leaves unset follows the grid's.
        QFont small;
        small.setPointSizeF(7);
        g.setTitleFont(small);
        QCOMPARE(g.titleFont().pointSizeF(), 7.0);
        QCOMPARE(g.titleFont().family(), g.font().family());
        QVERIFY(g.titleFont().bold());
    }

    void widthsInTwips() {
        Grid g;
        g.setRows(1);
        g.setCols(3);
        g.setColWidthTwips(0, 1300);
        g.setColWidthTwips(2, 2600);
        g.setRowHeightTwips(0, 600);
        QCOMPARE(g.columnWidth(0), g.twipsToPixels(1300));
        QCOMPARE(g.columnWidth(2), g.twipsToPixels(2600));
        QCOMPARE(g.twipsToPixels(1440), g.logicalDpiX());
        QCOMPARE(g.rowHeight(0), (600 * g.logicalDpiY() + 720) / 1440);
        // A title too long for the row on two lines makes the row taller, never cut.
        g.setText(0, 0, "A TITLE OF MANY WORDS THAT WRAPS ONTO FIVE OR SIX LINES");
        const QFontMetrics fm(g.titleFont());
        QVERIFY(g.rowHeight(0) >= 5 * fm.height());
    }

    // A 14-character amount is drawn whole in a column of 1300 twips fitted to it, in every
    // font a platform may give the grid, also when the font changes after the fit.
    void amountsAreNeverCut_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("fontFirst");
        for (const char* family : {"DejaVu Sans", "Liberation Sans", "Liberation Serif", "DejaVu Sans Mono"})
            for (double points : {8.25, 10.0, 14.0})
                QTest::addRow("%s %g", family, points) << QString(family) << points << false << true;
        QTest::newRow("bold 12") << "DejaVu Sans" << 12.0 << true << true;
        QTest::newRow("font grows after the fit") << "DejaVu Sans" << 16.0 << false << false;
    }
    void amountsAreNeverCut() {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, fontFirst);
        QFont f(family);
        f.setPointSizeF(points);
        f.setBold(bold);
        Grid g;
        if (fontFirst) g.setFont(f);
        g.setTextElideMode(Qt::ElideNone);
        g.setRows(4);
        g.setCols(2);
        for (int c = 0; c < 2; ++c) {
            g.setColWidthTwips(c, 1300);
            g.setColAlignment(c, Grid::alignmentOf(7));
            g.setColFitTexts(c, {"999,999,999.99", "-99,999,999.99"});
        }
        if (!fontFirst) g.setFont(f);
        g.setText(1, 0, "123,456,789.00");
        g.setText(2, 0, "-98,765,432.10");
        g.setText(3, 0, "    888,888.88"); // right-justified: the blanks may go, not the digits
        g.setText(1, 1, "999,999,999.99");
        g.resize(g.contentWidth(), 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QVERIFY(g.columnWidth(0) >= g.twipsToPixels(1300));
        for (auto [row, col] : {std::pair{1, 0}, {2, 0}, {3, 0}, {1, 1}}) {
            const QString cut = guitest::cutText(&g, row, col);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }

    // A column told to fit with no texts of its own fits the texts it holds: those set, those
    // of a source (each of its rows read once for it), a wider one set later, and the words of
    // its title; again when the font changes.
    void textsTheColumnHoldsAreNeverCut() {
        Grid g;
        g.setTextElideMode(Qt::ElideNone);
        g.setRows(5);
        g.setCols(2);
        g.setText(0, 0, "DESC.");
        g.setText(0, 1, "METHOD");
        for (int c = 0; c < 2; ++c) {
            g.setColWidthTwips(c, 1300);
            g.setColAlignment(c, Grid::alignmentOf(7));
            g.setColFitTexts(c, {});
        }
        g.setText(1, 0, "Huge payment    ");
        g.setText(1, 1, "I");
        int asked = 0;
        g.setRowCells(2, 2, [&](int row) {
            ++asked;
            return QStringList{row == 2 ? "Installment 2016" : "Levy", "T"};
        });
        QCOMPARE(asked, 2);
        g.setText(4, 0, "WWWWWWWWWWWWWWWW");
        g.setText(4, 1, "T");
        g.resize(g.contentWidth(), 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        for (double points : {8.25, 16.0}) {
            QFont f = g.font();
            f.setPointSizeF(points);
            g.setFont(f);
            g.resize(g.contentWidth(), 300);
            for (int row = 1; row <= 4; ++row)
                for (int col = 0; col < 2; ++col) {
                    const QString cut = guitest::cutText(&g, row, col);
                    QVERIFY2(cut.isEmpty(), qPrintable(QString("%1 points: %2").arg(points).arg(cut)));
                }
            const QFontMetrics titles(g.titleFont());
            QVERIFY(g.columnWidth(1) > titles.horizontalAdvance("METHOD"));
        }
        // Without a fit the column keeps its width, whatever it holds.
        Grid plain;
        plain.setRows(2);
        plain.setCols(1);
        plain.setColWidthTwips(0, 300);
        plain.setText(1, 0, "WWWWWWWWWWWWWWWW");
        QCOMPARE(plain.columnWidth(0), plain.twipsToPixels(300));
    }

    // The titles stay at the top while the rows scroll; without a title row the first row is
    // an ordinary one.
    void titlesStayInView() {
        Grid g;
        g.setRows(301);
        g.setCols(2);
        g.setText(0, 0, "DATE");
        g.setText(0, 1, "AMOUNT");
        g.setRowCells(1, 300, [](int row) { return QStringList{QString::number(row), "1.00"}; });
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QString wrong = guitest::titlesScrollAway(&g);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QString("AMOUNT"));
        g.setFixedRows(0);
        QVERIFY(!g.horizontalHeader()->isVisible());
        QCOMPARE(g.model()->index(0, 0).data().toString(), QString("DATE"));
    }

    // In a report window Enter in the grid moves on to the next control.
    void enterInTheGridMovesOn() {
        InputDialog d;
        auto* g = new Grid;
        g->setRows(2);
        g->setCols(2);
        auto* print = new QPushButton("Print");
        int prints = 0;
        connect(print, &QPushButton::clicked, [&] { ++prints; });
        print->setDefault(true);
        auto* lay = new QVBoxLayout(&d);
        lay->addWidget(g);
        lay->addWidget(print);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(print->hasFocus());
        QCOMPARE(prints, 0);
    }
};

QTEST_MAIN(TestGrid)
#include "test_grid.moc"
