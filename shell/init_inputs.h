// The Initial Inputs dialog's controller: fills the dialog from the case, reads it back on OK,
// and the rules of its fields. The dialog itself implements InitDlgView.
#pragma once

#include <string>

#include <string>
#include <vector>

namespace ard {

class Currency;

class InitDlgView {
  public:
    enum class Box { txtName, txt2ndLine, txtStart, txtStop, txtDueDate, txtInitBal, txtStopDays };

    virtual ~InitDlgView() = default;
    virtual std::string text(Box box) const = 0;
    virtual void setText(Box box, const std::string& text) = 0;
    // Date boxes: -32767 when empty; writing -32767 empties the box.
    virtual double dateValue(Box box) const = 0;
    virtual void setDateEmpty(Box box) = 0;
    virtual int radStart() const = 0; // 0 Underpayment, 1 Overpayment
    virtual void setRadStart(int index) = 0;
    virtual int radPR() const = 0; // 0 Yes, 1 No
    virtual void setRadPR(int index) = 0;
    virtual bool corpTaxpayer() const = 0;
    virtual void setCorpTaxpayer(bool on) = 0;
    virtual void setAuthorities(const std::vector<std::string>& listTexts, int selected) = 0;
    virtual int authorityIndex() const = 0; // -1 when nothing is selected
    virtual void setStopDaysEnabled(bool on) = 0;
    // Puts the focus into the box (where an OK was refused).
    virtual void focusBox(Box box) = 0;
};

class InitDlgController {
  public:
    explicit InitDlgController(InitDlgView& view) : view_(view) {}

    void InitDlgInit();
    // False when a start, stop or due date text is no date: its warning is shown, the focus
    // is put into its box and nothing is stored.
    bool SetInit();
    void ShowStopDaysField();
    void WarnPayrollBalance();
    void StopBoxLeft(); // CheckRateHorizon on the stop box
    // OK: SetInit, the menu mark, the saved mark, print and view, caption, recovery copy.
    // True when the dialog is to close; false when SetInit refused (the dialog stays open).
    bool OkClicked();

  private:
    InitDlgView& view_;
    // The two heading lines as stored, so that a line left as shown keeps its bytes (NULs
    // and trailing blanks the box does not show).
    std::string storedName_, storedSecond_;
};

} // namespace ard
