/*
 * Builds the main window's menus, toolbar and note, and keeps them a mirror of gMainWnd. Clicks go
 * out to MenuCommand, MenuOpened and ToolbarClick; what those change comes back through
 * mainStateChanged, which copies the whole state onto the widgets. The Mnu value is the index that
 * ties a state entry to its action and menu. Closing runs the shell's exit procedure, and
 * closeEvent guards against a second close while that is under way.
 */
#include "shell/gui/main_window.h"

#include "platform/gui/input_dialog.h"
#include "shell/gui/toolbar_pictures.h"
#include "case/error.h"
#include "shell/main_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace ard {

namespace {
// The design client area, 10275 by 4665 twips at 15 twips a pixel.
constexpr int kClientWidth = 685;
constexpr int kClientHeight = 311;

// The keys identify the buttons to ToolbarClick, toolButton and toolbarPicture. The tips run
// parallel to them, index by index, and the loop in buildToolBar counts to seven; change all three
// together.
const char* const kToolKeys[] = {"New", "Open", "Save", "View", "Print", "Help", "Exit"};
const char* const kToolTips[] = {"New", "Open", "Save", "View Reports", "Print", "Help", "Exit"};
} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    buildMenus();
    buildToolBar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 10, 12, 10);
    note_ = new QLabel(central);
    note_->setObjectName("lblNote");
    // Plain text keeps Qt from reading characters such as "<" in a note as markup.
    note_->setTextFormat(Qt::PlainText);
    QFont f = note_->font();
    f.setPointSizeF(f.pointSizeF() + 1);
    note_->setFont(f);
    layout->addWidget(note_);
    layout->addStretch(1);
    setCentralWidget(central);

    // The size of a QMainWindow includes its menu bar and toolbar, so their heights are added to
    // keep the client area at the design size. Both bars must already be built.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() + toolBar_->sizeHint().height());
    gui::Center(this);

    // Registered only after every widget exists, because mainStateChanged uses the note and the
    // toolbar buttons without testing for null. The first refresh then brings in the state set
    // before the window was made.
    previousView_ = setMainWindowView(this);
    mainStateChanged();
}

MainWindow::~MainWindow() {
    // Runs before Qt deletes the child widgets, so later state changes no longer go to this
    // window.
    setMainWindowView(previousView_);
}

QMenu* MainWindow::topMenu(Mnu item) const {
    // Gives nullptr for an item that is a plain command and not a menu.
    return menus_[static_cast<std::size_t>(item)];
}

QMenu* MainWindow::addTopMenu(Mnu item, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(menuName(item));
    menu->menuAction()->setObjectName(menuName(item));
    menus_[static_cast<std::size_t>(item)] = menu;
    // The menu's own action goes into the same table as the commands, so the refresh can disable
    // or hide a whole menu like a single item.
    actions_[static_cast<std::size_t>(item)] = menu->menuAction();
    connect(menu, &QMenu::aboutToShow, this, [item] { MenuOpened(item); });
    return menu;
}

QAction* MainWindow::addItem(QMenu* menu, Mnu item, const QString& caption, const QKeySequence& shortcut) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(menuName(item));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    actions_[static_cast<std::size_t>(item)] = a;
    // The item is captured by value because the connection outlives this call.
    connect(a, &QAction::triggered, this, [this, item] {
        MenuCommand(item);
        // The window sets no check mark of its own: a click leaves the marks the shell keeps.
        mainStateChanged();
    });
    return a;
}

void MainWindow::buildMenus() {
    QMenu* file = addTopMenu(Mnu::mnuFile, "&File");
    addItem(file, Mnu::mnuFileNew, "&New...", QKeySequence("Ctrl+N"));
    addItem(file, Mnu::mnuFileOpen, "&Open...", QKeySequence("Ctrl+O"));
    addItem(file, Mnu::mnuFileSave, "&Save", QKeySequence("Ctrl+S"));
    addItem(file, Mnu::mnuFileSaveAs, "Save &As...", QKeySequence("F12"));
    file->addSeparator()->setObjectName("mnuFileSep1");
    addItem(file, Mnu::mnuFilePrint, "&Print...", QKeySequence("Ctrl+P"));
    file->addSeparator()->setObjectName("mnuFileSep2");
    addItem(file, Mnu::mnuFileExit, "E&xit");

    QMenu* view = addTopMenu(Mnu::mnuView, "&View");
    addItem(view, Mnu::mnuViewReports, "&Reports...");

    QMenu* inputs = addTopMenu(Mnu::mnuInputs, "&Inputs");
    addItem(inputs, Mnu::mnuInputsInitial, "&Initial Inputs...");
    // This submenu hangs under Inputs instead of the menu bar, so addTopMenu does not fit and its
    // two table slots are filled by hand. Without them the refresh would skip it and topMenu would
    // return nullptr. Opening it does not call MenuOpened.
    QMenu* pen = inputs->addMenu("&Penalties...");
    pen->setObjectName("mnuInputsPenalties");
    pen->menuAction()->setObjectName("mnuInputsPenalties");
    menus_[static_cast<std::size_t>(Mnu::mnuInputsPenalties)] = pen;
    actions_[static_cast<std::size_t>(Mnu::mnuInputsPenalties)] = pen->menuAction();
    addItem(pen, Mnu::mnuPenFTPay, "Failure to &Pay");
    addItem(pen, Mnu::mnuPenFTFile, "&Failure to File");
    addItem(pen, Mnu::mnuPenAccuracy, "&Accuracy Related");
    addItem(pen, Mnu::mnuPenNeg, "&Negligence");
    addItem(pen, Mnu::mnuPenFraud, "F&raud");
    addItem(pen, Mnu::mnuPenSub, "&Substantial Underpayment");
    addItem(pen, Mnu::mnuPenOver, "&Overvaluation");
    addItem(pen, Mnu::mnuPenPR, "Payro&ll");
    addItem(pen, Mnu::mnuPenExtended, "&Extended Due Date");
    addItem(inputs, Mnu::mnuInputsPayments, "P&ayments...");
    addItem(inputs, Mnu::mnuInputsCharges, "&Other Charges...");

    QMenu* options = addTopMenu(Mnu::mnuOptions, "&Options");
    addItem(options, Mnu::mnuOptionsInterest, "&Interest Rates...");
    addItem(options, Mnu::mnuOptionsSuspend, "&Suspend Interest...");
    options->addSeparator()->setObjectName("mnuOptionsDash1");
    addItem(options, Mnu::mnuShowToolBar, "Show Tool &Bar");
    addItem(options, Mnu::mnuShowToolTips, "Show Tool &Tips");

    QMenu* help = addTopMenu(Mnu::mnuHelp, "&Help");
    addItem(help, Mnu::mnuHelpContents, "&Contents...");
    addItem(help, Mnu::mnuHelpOnHelp, "&Help on Help...");
    help->addSeparator()->setObjectName("mnuHelpSep1");
    addItem(help, Mnu::mnuHelpAbout, "&About...");
}

void MainWindow::buildToolBar() {
    toolBar_ = addToolBar("Toolbar");
    toolBar_->setObjectName("tlbMain");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(16, 16));
    // Together with the policy below, this keeps Qt's own show and hide menu for toolbars away
    // from the user.
    toolBar_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    for (int i = 0; i < 7; ++i) {
        const QString key = kToolKeys[i];
        QAction* a = toolBar_->addAction(toolbarPicture(key), key);
        a->setObjectName("tlb" + key);
        // toolButton finds a button by this data, not by its caption or object name.
        a->setData(key);
        a->setToolTip(kToolTips[i]);
        connect(a, &QAction::triggered, this, [this, key] {
            ToolbarClick(key.toStdString());
            // closing_ is still set when the click led to a close that went through; the refresh
            // is then skipped. A cancelled close has cleared it, and the window is refreshed as
            // usual.
            if (!closing_) mainStateChanged();
        });
        // Gaps after Save, Print and Help.
        if (key == "Save" || key == "Print" || key == "Help") toolBar_->addSeparator();
    }
}

QAction* MainWindow::toolButton(const QString& key) const {
    for (QAction* a : toolBar_->actions())
        if (!a->isSeparator() && a->data().toString() == key) return a;
    return nullptr;
}

void MainWindow::mainStateChanged() {
    setWindowTitle(QString::fromStdString(gMainWnd.caption));
    note_->setText(QString::fromStdString(gMainWnd.note));
    for (std::size_t i = 0; i < kMenuCount; ++i) {
        QAction* a = actions_[i];
        // An item without an action in the menus leaves a null slot.
        if (!a) continue;
        const MenuItemState& s = gMainWnd.items[i];
        a->setEnabled(s.enabled);
        a->setVisible(s.visible);
        // Checkable only while checked, so unchecked items show no empty box.
        a->setCheckable(s.checked);
        // Has to follow setCheckable, since Qt ignores setChecked on an action that is not
        // checkable.
        a->setChecked(s.checked);
    }
    toolButton("Save")->setVisible(gMainWnd.saveButtonVisible);
    toolButton("View")->setVisible(gMainWnd.viewButtonVisible);
    toolButton("Print")->setVisible(gMainWnd.printButtonVisible);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The exit ends the program inside; while its question is open, it alone decides.
    if (closing_) {
        // A close arriving while the exit's question is open is refused; once the exit has run to
        // its end, it is accepted.
        event->setAccepted(exitRan_);
        return;
    }
    closing_ = true;
    try {
        // May show message boxes and file boxes, whose event loops can deliver another close event
        // to this window; closing_ is therefore set first.
        if (!MainWindowClosing()) {
            // Cancelled, or the case could not be saved: the window stays with the case.
            closing_ = false;
            event->ignore();
            return;
        }
    } catch (const ProgramEnded&) {
        // Here the exception means that the exit ran to its end, so the close is accepted below.
        exitRan_ = true;
    }
    event->accept();
}

} // namespace ard
