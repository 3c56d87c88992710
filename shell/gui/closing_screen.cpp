/*
 * Shows the closing text in a read-only box, with one button for the order page and one to leave.
 * The text is handed in finished and is only displayed here. Ordering leaves the screen open,
 * while "Bye!" accepts and closes it.
 */
#include "shell/gui/closing_screen.h"

#include "shell/shell_host.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

namespace {
QFont fixedFont() {
    // Courier New where installed, else its metric twin.
    for (const char* family : {"Courier New", "Liberation Mono"})
        if (QFontDatabase::hasFamily(family)) return QFont(family, 11);
    // Reached when neither family is installed: the system's own fixed-width font, brought to the
    // same 11 points as the others.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(11);
    return f;
}
} // namespace

ClosingScreen::ClosingScreen(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName("frmFinal");
    setWindowTitle("Orbanel (OBN) - Ardentry");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtDisplay_ = new QPlainTextEdit(this);
    txtDisplay_->setObjectName("txtDisplay");
    // Read-only but not disabled, so the text can still be selected and copied.
    txtDisplay_->setReadOnly(true);
    txtDisplay_->setFont(fixedFont());
    txtDisplay_->setPlainText(text);
    txtDisplay_->setFixedHeight(86);

    // The doubled ampersand shows as one; a single one would be taken as the mark of a shortcut
    // key.
    auto* buy = new QPushButton("Order && Download Update", this);
    buy->setObjectName("btnBuy");
    auto* done = new QPushButton("Bye!", this);
    done->setObjectName("btnDone");
    done->setDefault(true);
    connect(buy, &QPushButton::clicked, this, [] { OpenProgramPage(WebPage::Order); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buy);
    buttons->addStretch(1);
    buttons->addWidget(done);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(12);
    layout->addWidget(txtDisplay_);
    layout->addLayout(buttons);
    setFixedWidth(480);
    done->setFocus();
}

QString ClosingScreen::text() const {
    // Read back from the box itself, so it gives what is on display and no second copy has to be
    // kept.
    return txtDisplay_->toPlainText();
}

} // namespace ard
