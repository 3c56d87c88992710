// The controls of the input dialogs, as their controllers name them, on a fake view: each
// dialog's list once, for every test that drives its controller.
#pragma once

#include "fake_form_view.h"

namespace formtest {

using Kind = FakeFormView::Kind;

inline FakeFormView& addFailPayControls(FakeFormView& v) {
    return v.add("radCalcPen", Kind::Option)
        .add("txtAssess", Kind::Date)
        .add("txtAmtOnRet", Kind::Amount)
        .add("rad6651d1", Kind::Option)
        .add("lbl6651d1", Kind::Label)
        .add("txt6651d1Start", Kind::Date)
        .add("lbl6651d1Note", Kind::Label);
}
inline FakeFormView& addFailFileControls(FakeFormView& v) {
    return v.add("radCalcPen", Kind::Option).add("txtAssess", Kind::Date).add("txtFiled", Kind::Date);
}
inline FakeFormView& addOptRatesControls(FakeFormView& v) {
    return v.add("radTaxMot", Kind::Option)
        .add("radCorpUPRate", Kind::Option)
        .add("CSdtStartCorpUPRate", Kind::Date)
        .add("radCorpOPRate", Kind::Option)
        .add("CSdtStartOPRate", Kind::Date);
}
inline FakeFormView& addSuspControls(FakeFormView& v) {
    return v.add("CSdtSuspended", Kind::Date).add("CSdtRestart", Kind::Date);
}
inline FakeFormView& addDepositControls(FakeFormView& v) {
    return v.add("CSdtDue", Kind::Date)
        .add("CSdtAssess", Kind::Date)
        .add("CScurUndPmt", Kind::Amount)
        .add("CSoptSevere", Kind::Option)
        .add("CSdtDelNot", Kind::Date)
        .add("CSdtJep", Kind::Date)
        .add("CSlblNote", Kind::Label);
}

} // namespace formtest
