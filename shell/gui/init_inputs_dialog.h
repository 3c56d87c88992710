// dlgInit: the Initial Inputs dialog. The rules live in InitDlgController; this is the view.
#pragma once

#include "shell/init_inputs.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace ard {

class InitInputsDialog : public QDialog, public InitDlgView {
    Q_OBJECT
public:
    explicit InitInputsDialog(QWidget* parent = nullptr);

    // InitDlgView
    std::string text(Box box) const override;
    void setText(Box box, const std::string& text) override;
    double dateValue(Box box) const override;
    void setDateEmpty(Box box) override;
    int radStart() const override;
    void setRadStart(int index) override;
    int radPR() const override;
    void setRadPR(int index) override;
    bool corpTaxpayer() const override;
    void setCorpTaxpayer(bool on) override;
    void setAuthorities(const std::vector<std::string>& listTexts, int selected) override;
    int authorityIndex() const override;
    void setStopDaysEnabled(bool on) override;

    QLineEdit* box(Box b) const;
    bool programEnded() const { return programEnded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class F>
    void guarded(F&& f);
    void focusMoved(QWidget* old, QWidget* now);

    InitDlgController controller_{*this};
    QLineEdit* boxes_[7] = {};
    QGroupBox* radStart_ = nullptr;
    QGroupBox* radPR_ = nullptr;
    QButtonGroup* startGroup_ = nullptr;
    QButtonGroup* prGroup_ = nullptr;
    QCheckBox* chkCorp_ = nullptr;
    QListWidget* lstAuth_ = nullptr;
    QLabel* lblStopDays_ = nullptr;
    bool programEnded_ = false;
};

} // namespace ard
