// What the one-record dialogs (a payment, a charge) and their lists build alike: captions,
// the OK and Cancel column, the list with its buttons, the reading and writing of the boxes.
// Each dialog keeps its own fields, texts and rules.
#pragma once

#include <QtCore/qnamespace.h>

#include <initializer_list>
#include <string>

class QGridLayout;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ard {

namespace gui {
class LineBox;
class TextBox;
} // namespace gui

// A caption right-aligned before its box; its shortcut takes the focus to the box.
QLabel* FieldCaption(QWidget* parent, const char* text, QWidget* buddy, const char* name = nullptr);
// The grid the fields stand in.
QGridLayout* NewFieldGrid();
// OK over Cancel, from the top.
QVBoxLayout* OkCancelColumn(QWidget* parent, QPushButton*& ok, QPushButton*& cancel);
// The fields to the left of the buttons, as the dialog's layout.
void LayFieldsAndButtons(QWidget* dlg, QGridLayout* fields, QLayout* buttons);
// Tab and Backtab go through the widgets in this order.
void SetTabChain(std::initializer_list<QWidget*> order);

// A box's text as the record holds it; the description keeps its bytes untouched.
std::string BoxText(const gui::LineBox* box, const gui::TextBox* desc);
void SetBoxText(gui::LineBox* box, gui::TextBox* desc, const std::string& text);

// A list's push button: Enter in the list does not press it.
QPushButton* ListButton(QWidget* parent, const char* text, const char* name);

// The list with its caption above, and Close, Add, Edit and Delete beside it.
struct RecordListParts {
    QListWidget* list;
    QPushButton* close;
    QPushButton* add;
    QPushButton* edit;
    QPushButton* del;
    QVBoxLayout* left;    // the caption over the list
    QVBoxLayout* buttons; // the four, then a stretch
};
RecordListParts MakeRecordList(QWidget* parent, const char* listName, const char* caption,
                               Qt::Alignment buttonAlignment = {});

} // namespace ard
