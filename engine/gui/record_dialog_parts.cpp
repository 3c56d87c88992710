/*
 * Builds the widgets and layouts that several dialogs share and converts text between their boxes
 * and records. The widgets get the dialog as parent at once. The layouts from NewFieldGrid,
 * OkCancelColumn and MakeRecordList have no owner until the caller adds them to another layout;
 * LayFieldsAndButtons does that last step for fields and buttons by making a new layout the
 * dialog's own.
 */
#include "engine/gui/record_dialog_parts.h"

#include "platform/gui/line_box.h"
#include "platform/gui/single_byte_text.h"
#include "platform/gui/text_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ard {

QLabel* FieldCaption(QWidget* parent, const char* text, QWidget* buddy, const char* name) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(name);
    if (buddy) l->setBuddy(buddy);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QGridLayout* NewFieldGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    return grid;
}

QVBoxLayout* OkCancelColumn(QWidget* parent, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton("OK", parent);
    ok->setObjectName("btnOK");
    cancel = new QPushButton("Cancel", parent);
    cancel->setObjectName("btnCancel");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    return buttons;
}

void LayFieldsAndButtons(QWidget* dlg, QGridLayout* fields, QLayout* buttons) {
    auto* layout = new QHBoxLayout(dlg);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(16);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

void SetTabChain(std::initializer_list<QWidget*> order) {
    const std::vector<QWidget*> w(order);
    // Pairs each widget with its successor: three widgets give two links. Writing i + 1 < size
    // instead of i < size - 1 keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < w.size(); ++i)
        QWidget::setTabOrder(w[i], w[i + 1]);
}

std::string BoxText(const gui::LineBox* box, const gui::TextBox* desc) {
    // The test compares object identity: only the box that is the description itself goes through
    // bytes(); the others are converted from their text.
    if (box == desc) return desc->bytes();
    return gui::toSingleByte(box->text());
}

void SetBoxText(gui::LineBox* box, gui::TextBox* desc, const std::string& text) {
    if (box == desc)
        desc->setBytes(text);
    else
        box->setText(gui::fromSingleByte(text));
}

QPushButton* ListButton(QWidget* parent, const char* text, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

RecordListParts MakeRecordList(QWidget* parent, const char* listName, const char* caption,
                               Qt::Alignment buttonAlignment) {
    RecordListParts p{};
    p.list = new QListWidget(parent);
    p.list->setObjectName(listName);
    p.list->setMinimumSize(300, 220);
    auto* lblList = new QLabel(caption, parent);
    lblList->setBuddy(p.list);

    p.close = ListButton(parent, "&Close", "btnClose");
    p.add = ListButton(parent, "&Add", "btnAdd");
    p.edit = ListButton(parent, "&Edit", "btnEdit");
    p.del = ListButton(parent, "&Delete", "btnDelete");

    p.left = new QVBoxLayout;
    p.left->setSpacing(6);
    p.left->addWidget(lblList);
    p.left->addWidget(p.list, 1);

    p.buttons = new QVBoxLayout;
    p.buttons->setSpacing(8);
    // The gap equals the caption's height plus the 6 of spacing set on the left column, so Close
    // starts level with the top of the list, not with its caption.
    p.buttons->addSpacing(lblList->sizeHint().height() + 6);
    for (QPushButton* b : {p.close, p.add, p.edit, p.del}) {
        // A text needing more than 96 pixels keeps its own width, so a button can be wider than
        // the others.
        b->setFixedWidth(std::max(b->sizeHint().width(), 96));
        p.buttons->addWidget(b, 0, buttonAlignment);
    }
    p.buttons->addStretch(1);
    return p;
}

} // namespace ard
