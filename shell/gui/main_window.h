// frmMain: the menus, the toolbar and the next-step note. It holds no case data: it mirrors
// gMainWnd and hands every command to the shell's procedures.
#pragma once

#include "case/main_menu_state.h"

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace ard {

class MainWindow : public QMainWindow, public MainWindowView {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QAction* menuAction(Mnu item) const { return actions_[static_cast<std::size_t>(item)]; }
    QMenu* topMenu(Mnu item) const;
    // The toolbar button of a key ("New", "Open", ...), nullptr for an unknown key.
    QAction* toolButton(const QString& key) const;
    QToolBar* toolBar() const { return toolBar_; }
    QLabel* note() const { return note_; }

    void mainStateChanged() override;
    void closeWindow() override { close(); }

    // Set when the close ran the exit to its end (the end hook of tests returns here).
    bool exitRan() const { return exitRan_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildToolBar();
    QAction* addItem(QMenu* menu, Mnu item, const QString& caption, const QKeySequence& shortcut = {});
    QMenu* addTopMenu(Mnu item, const QString& caption);

    std::array<QAction*, kMenuCount> actions_{};
    std::array<QMenu*, kMenuCount> menus_{};
    QToolBar* toolBar_ = nullptr;
    QLabel* note_ = nullptr;
    MainWindowView* previousView_ = nullptr;
    bool closing_ = false;
    bool exitRan_ = false;
};

} // namespace ard
