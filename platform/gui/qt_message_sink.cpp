#include "platform/gui/qt_message_sink.h"

#include "platform/gui/single_byte_text.h"
#include "platform/documents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace ard::gui {

int TitleBarWidth(const QFont& font, const QString& title) {
    // The window's icon, three buttons of the title bar and their margins.
    constexpr int kTitleBarRoom = 110;
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarRoom;
}

QtMessageSink::QtMessageSink() : onHelp([] { ShowPDFHelp(); }), previous_(setMessageSink(this)) {}

QtMessageSink::~QtMessageSink() {
    setMessageSink(previous_);
}

MsgAnswer QtMessageSink::show(const MsgRequest& request) {
    QPointer<QWidget> parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    QMessageBox box(parent.data());
    box.setTextFormat(Qt::PlainText);
    QString text = fromSingleByte(request.text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(text);
    box.setWindowTitle(fromSingleByte(request.title.empty() ? std::string(kProgramTitle) : request.title));
    switch (request.icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (request.buttons) {
    case MsgButtons::Ok:
        buttons = QMessageBox::Ok;
        break;
    case MsgButtons::OkCancel:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case MsgButtons::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        first = QMessageBox::Yes;
        break;
    case MsgButtons::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        first = QMessageBox::Yes;
        break;
    }
    box.setStandardButtons(buttons);
    box.setDefaultButton(first);
    // Yes and No come with their access keys; Cancel gets one too, so that every answer of a
    // save question can be given from the keyboard.
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText("&Cancel");
    if (request.helpButton) {
        QPushButton* help = box.addButton(QMessageBox::Help);
        // The box closes on any of its buttons; Help must leave it open.
        help->disconnect();
        QObject::connect(help, &QAbstractButton::clicked, &box, [this] {
            if (onHelp) onHelp();
        });
    }
    // The box sizes itself from its layout; a spacer under everything holds it open to the
    // title's width (added last: setting the icon or buttons rebuilds the layout).
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(box.font(), box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    if (beforeExec) beforeExec(box);
    box.exec();
    // The owner gets the focus back, as on the desktop the program was made for.
    if (parent && parent->isVisible()) parent->activateWindow();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    default:
        break;
    }
    // Closed without a button: the box's escape answer.
    switch (request.buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    default:
        return MsgAnswer::Cancel;
    }
}

} // namespace ard::gui
