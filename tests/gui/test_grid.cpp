// The report grid: shape, cells, widths in twips, alignment codes, the title row.
#include "platform/gui/grid.h"
#include "platform/gui/input_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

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
        QVERIFY(!g.item(1, 1)->flags().testFlag(Qt::ItemIsEditable));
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
        QCOMPARE(Qt::Alignment(g.item(4, 1)->textAlignment()), Grid::alignmentOf(7));
        QCOMPARE(Qt::Alignment(g.item(4, 0)->textAlignment()), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(g.item(0, 1)->font().bold()); // the title row
        QVERIFY(!g.item(1, 1)->font().bold());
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
