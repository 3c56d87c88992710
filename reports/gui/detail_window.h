// frmRptDetail: the detailed interest analysis as a grid, modal.
#pragma once

// The window first: moc reads the C++20 library headers only after Qt's own.
#include "reports/gui/report_window.h"

#include "engine/detail_line.h"

namespace ard::gui {
class Grid;
}

namespace ard {

class DetailWindow : public ReportWindow {
    Q_OBJECT
  public:
    explicit DetailWindow(QWidget* parent = nullptr);
    gui::Grid* grid() const { return vsGrdIntDetail_; }

    static DetailWindow* instance(); // loads it
    static DetailWindow* loaded();   // nullptr when not loaded

  private:
    gui::Grid* vsGrdIntDetail_;
};

// Fills the grid and shows the window modally; returns when it is closed.
void DetailIntDisp(const DetailLines& lines);
void SetupDetailIntDisp(const DetailLines& lines);
void FillDetailIntDisp(const DetailLines& lines);

} // namespace ard
