/*
 * Builds the controls and layouts that input dialogs have in common. The control builders parent
 * each widget to the dialog, which then owns it, and a name given to them becomes the object name,
 * by which the form's view knows the control. mainLayout installs the outer layout, which
 * setFormWidth needs in place; grids and button rows are returned loose, for the form to add to a
 * layout.
 */
#include "platform/gui/form_dialog.h"

#include "platform/gui/amount_box.h"
#include "platform/gui/date_box.h"
#include "platform/gui/option_list.h"
#include "platform/gui/rate_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ard::gui {

FormDialog::FormDialog(const char* name, const QString& caption, QWidget* parent) : InputDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

DateBox* FormDialog::dateBox(const char* name) {
    auto* d = new DateBox(this);
    d->setObjectName(name);
    d->setFixedWidth(110);
    return d;
}

AmountBox* FormDialog::amountBox(const char* name) {
    auto* a = new AmountBox(this);
    a->setObjectName(name);
    a->setFixedWidth(150);
    return a;
}

RateBox* FormDialog::rateBox(const char* name) {
    auto* r = new RateBox(this);
    r->setObjectName(name);
    r->setFixedWidth(70);
    return r;
}

OptionList* FormDialog::yesNo(const char* name, const QString& caption, bool accessKeys) {
    // With accessKeys off the "&" is left out, so Alt+Y and Alt+N stay free for other controls.
    auto* o = accessKeys ? new OptionList(caption, {"&Yes", "&No"}, this)
                         : new OptionList(caption, {"Yes", "No"}, this);
    o->setObjectName(name);
    o->setHorizontal(true);
    return o;
}

QLabel* FormDialog::label(const QString& text, QWidget* buddy, const char* name) {
    auto* l = new QLabel(text, this);
    // Plain text keeps a caption with markup characters from being shown as rich text.
    l->setTextFormat(Qt::PlainText);
    if (buddy) l->setBuddy(buddy);
    if (name) l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* FormDialog::heading(const QString& text) {
    auto* l = new QLabel(text, this);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* FormDialog::button(const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // In a dialog push buttons are auto-default unless told otherwise, and Enter could then press
    // whichever has the focus.
    b->setAutoDefault(false);
    b->setMinimumWidth(80);
    return b;
}

void FormDialog::addRow(QGridLayout* grid, int row, QLabel* lbl, QWidget* field) {
    grid->addWidget(lbl, row, 0);
    grid->addWidget(field, row, 1, Qt::AlignLeft);
}

QHBoxLayout* FormDialog::buttonRow(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void FormDialog::setFormWidth(int w) {
    // A spacer w wide and 0 high goes into the box layout; with mainLayout's side margins of 14, w
    // = 400 makes at least 428. Without a box layout set, nothing happens.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->addSpacerItem(new QSpacerItem(w, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

QVBoxLayout* FormDialog::mainLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(12);
    return layout;
}

QGridLayout* FormDialog::formGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    return grid;
}

void FormDialog::connectOk(QPushButton* ok, std::function<void()> onClick) {
    connect(ok, &QPushButton::clicked, this, std::move(onClick));
}

void FormDialog::connectCancel(QPushButton* cancel) {
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormDialog::tabOrder(std::initializer_list<QWidget*> order) {
    QWidget* prev = nullptr;
    for (QWidget* w : order) {
        // Qt links tab stops in pairs: for a, b, c this sets a to b, then b to c.
        if (prev) setTabOrder(prev, w);
        prev = w;
    }
}

} // namespace ard::gui
