/*
 * Builds a small modal alert with a message, a button that opens the update page and a button that
 * closes the alert. The endProgram flag changes only the second button's caption; ending the
 * program is left to the caller.
 */
#include "shell/gui/update_alert.h"

#include "shell/shell_host.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ard {

UpdateAlert::UpdateAlert(const QString& message, bool endProgram, QWidget* parent) : QDialog(parent) {
    setObjectName("frmGetUpdate");
    setWindowTitle("Update Alert");
    // A fixed border with a close box and no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* label = new QLabel(message, this);
    label->setObjectName("lblUpdateMessage");
    // Keeps Qt from reading the message as rich text, so angle brackets in it appear as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // 289 plus the two side margins of 17 makes the fixed dialog width of 323, so a change to one
    // needs the others changed.
    label->setFixedWidth(289);
    label->setMinimumHeight(97);

    auto* check = new QPushButton("Check For More Current Version", this);
    check->setObjectName("OKButton");
    QFont bold = check->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    check->setFont(bold);
    auto* exit = new QPushButton(endProgram ? "End Program" : "Continue With Current Program", this);
    exit->setObjectName("btnExitDialog");
    // Opening the page leaves the alert on screen; the user still has to press the other button or
    // the close box.
    connect(check, &QPushButton::clicked, this, [] { OpenProgramPage(WebPage::Update); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(17, 14, 17, 14);
    layout->setSpacing(10);
    layout->addWidget(label);
    layout->addStretch(1);
    layout->addWidget(check);
    layout->addWidget(exit);
    setFixedSize(323, 235);
    setTabOrder(check, exit);
    check->setFocus();
}

} // namespace ard
