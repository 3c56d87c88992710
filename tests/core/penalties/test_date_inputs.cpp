// Every date box the input dialogs read on OK, in one table: a text that is no date is refused
// with one warning, the focus in its box and nothing stored; an empty box is no date (EmptyDate)
// where the field may hold none (nothing computes the negligence, fraud, understatement and
// overvaluation penalties), and refused with a warning naming the field where the computation
// needs the date.
#include "engine/opt_rates_inputs.h"
#include "input_fixture.h"
#include "input_list_fakes.h"
#include "penalties/deposit_inputs.h"
#include "penalties/fail_file_pay_inputs.h"
#include "penalties/neg_fraud_inputs.h"
#include "penalties/sup_oval_inputs.h"

#include "case/case_file.h"

#include <functional>
#include <vector>

using namespace ard;
using namespace formtest;

namespace {

// What one OK did: accepted or not, the warnings it showed, where it left the focus, and
// whether the case is as it was before it.
struct Pressed {
    // What the controller's OK handler returned: true lets the dialog close, false keeps it open.
    bool accepted = false;
    std::vector<std::string> warnings;
    std::string focus;
    // Found by comparing the encoded case before and after, so a change to any field that
    // EncodeCase writes shows up, not just one to the date under test.
    bool caseUnchanged = false;
};

// Each dialog method adds the controls, builds the controller, fills in dates that pass and hands
// over to press, which overwrites one box and presses OK. With the other boxes good, a refusal can
// be blamed on that box alone.
class DateInputs : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        // The starting case for the dialogs; the methods for the four penalties that nothing
        // computes replace this due date with one in 1986.
        gInit.DueDate = D(1990, 4, 15);
        gInit.PayrollTax = kTrue;
    }

    // Copies the texts in the order shown, so that a test can compare the whole list and notice a
    // second warning as well as a missing one.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> t;
        for (const auto& m : msgs.shown)
            t.push_back(m.text);
        return t;
    }
    // After the dialog's load: the box typed, OK pressed.
    template <class Ok> Pressed press(const std::string& box, const std::string& text, Ok ok) {
        // Taken after the dialog's load, so whatever loading itself writes to the case is not
        // counted against OK.
        const std::string before = EncodeCase();
        msgs.shown.clear();
        // Loading may already have placed the focus or shown messages. Both are emptied so that
        // what is found afterwards comes from OK.
        v.focus.clear();
        // Comes after the method's own good dates and replaces the one in this box.
        v.type(box, text);
        Pressed p;
        p.accepted = ok();
        p.warnings = shownTexts();
        p.focus = v.focus;
        p.caseUnchanged = EncodeCase() == before;
        return p;
    }

  public:
    // Each dialog, loaded from the case, with dates that pass in its boxes.
    Pressed failPay(const std::string& box, const std::string& text) {
        addFailPayControls(v);
        FailPayController c{v};
        c.InitFailPay();
        // Both questions are answered Yes so that OK reads both dates.
        v.pick("radCalcPen", kYes);
        v.pick("rad6651d1", kYes);
        v.type("txtAssess", "6/1/1991");
        v.type("txt6651d1Start", "7/1/1991");
        return press(box, text, [&] { return c.OkClicked(); });
    }
    Pressed failFile(const std::string& box, const std::string& text) {
        addFailFileControls(v);
        FailFileController c{v};
        c.InitFailFile();
        v.pick("radCalcPen", kYes);
        v.type("txtAssess", "1/1/1991");
        // Later than the due date of 4/15/1990 and earlier than the assessment, so the dates that
        // are not under test are in a sensible order.
        v.type("txtFiled", "9/1/1990");
        return press(box, text, [&] { return c.OkClicked(); });
    }
    Pressed extDue(const std::string& box, const std::string& text) {
        v.add("txtExtended", Kind::Date);
        ExtDueController c{v};
        c.InitExtDue(); // fills the unset date with the due date, before any OK
        return press(box, text, [&] { return c.OkClicked(); });
    }
    Pressed optRates(const std::string& box, const std::string& text) {
        addOptRatesControls(v);
        OptRatesController c{v};
        c.InitDlgOptRates();
        // Each starting date belongs to its own choice, and both are Yes so that either box can be
        // the one under test.
        v.pick("radCorpUPRate", kYes);
        v.pick("radCorpOPRate", kYes);
        v.type("CSdtStartCorpUPRate", "1/1/1992");
        v.type("CSdtStartOPRate", "1/1/1996");
        return press(box, text, [&] { return c.OkClicked(); });
    }
    Pressed susp(const std::string& box, const std::string& text) {
        addSuspControls(v);
        SuspController c{v};
        c.InitDlgSusp();
        // The restart follows the suspension by a year, and both lie inside the case's span of
        // 1985 to 2018.
        v.type("CSdtSuspended", "5/1/2010");
        v.type("CSdtRestart", "5/1/2011");
        return press(box, text, [&] { return c.OkClicked(); });
    }
    // The four penalties nothing computes, each part answered Yes (a due date they all take).
    template <class Controller>
    Pressed twoParts(const std::string& box, const std::string& text, const char* flat, const char* half,
                     const char* notes) {
        // Only the two choices and the notes box differ in name between the dialogs that use this;
        // the amount and date boxes have the same names in both.
        v.add(flat, Kind::Option)
            .add(half, Kind::Option)
            .add("CScurFlatUnderPmt", Kind::Amount)
            .add("CSdtFlatAssess", Kind::Date)
            .add("CScur50UnderPmt", Kind::Amount)
            .add("CSdt50Assess", Kind::Date)
            .add(notes, Kind::Text);
        gInit.DueDate = D(1986, 4, 15);
        // No load is called here. The picks and typed dates below are all that OK finds in the
        // form, apart from the controls' initial state.
        Controller c{v};
        v.pick(flat, kYes);
        v.pick(half, kYes);
        v.type("CSdtFlatAssess", "5/1/1987");
        v.type("CSdt50Assess", "6/1/1987");
        return press(box, text, [&] { return c.OkClicked(); });
    }
    Pressed negligence(const std::string& box, const std::string& text) {
        return twoParts<NegPenController>(box, text, "CSoptFlatNegPen", "CSOpt50Neg", "txtNegNotes");
    }
    Pressed fraud(const std::string& box, const std::string& text) {
        return twoParts<FraudPenController>(box, text, "CSoptFlatFraudPen", "CSOpt50Fraud", "txtFraudNotes");
    }
    // The counterpart of twoParts for dialogs with one choice and one assessment date; here the
    // amount and rate boxes differ in name as well.
    template <class Controller>
    Pressed onePart(const std::string& box, const std::string& text, const char* choice, const char* amount,
                    const char* rate, const char* notes) {
        v.add(choice, Kind::Option)
            .add("CSdtAssess", Kind::Date)
            .add(amount, Kind::Amount)
            .add(rate, Kind::Rate)
            .add(notes, Kind::Text);
        gInit.DueDate = D(1986, 4, 15);
        Controller c{v};
        v.pick(choice, kYes);
        v.type("CSdtAssess", "5/1/1987");
        // An untouched rate box reads "0"; a rate is typed so that the date is the only thing left
        // to refuse.
        v.type(rate, "10");
        return press(box, text, [&] { return c.OkClicked(); });
    }
    Pressed understatement(const std::string& box, const std::string& text) {
        return onePart<SUPController>(box, text, "CSOptSUP", "CScurUnderPmt", "CSdblSUPrate", "txtSUPNotes");
    }
    Pressed overvaluation(const std::string& box, const std::string& text) {
        return onePart<OValController>(box, text, "CSOptOVal", "CScurOValAmt", "CSdblOValRate",
                                       "txtOValNotes");
    }
    // Add in the deposit list: the one-deposit dialog filled, the box typed, OK; a refused OK
    // is followed by Cancel.
    Pressed deposit(const std::string& box, const std::string& text) {
        addDepositControls(v);
        listtest::FakeDepList list;
        DepPenController c{list, v};
        c.InitDepPen();
        Pressed p;
        // The list fake takes this script in place of the user's work in the one-deposit dialog,
        // which opens inside AddDepClick. The script must therefore be queued before that call,
        // and it hands its result out through p, captured by reference.
        list.script.push_back([&] {
            v.type("CSdtDue", "3/1/2010");
            v.type("CSdtAssess", "6/1/2010");
            v.type("CScurUndPmt", "100");
            v.pick("CSoptSevere", kYes);
            v.type("CSdtDelNot", "4/1/2010");
            v.type("CSdtJep", "4/2/2010");
            p = press(box, text, [&] { return c.DepOKClick(); });
            if (!p.accepted) c.DepCancelClick();
        });
        // The comparison spans the whole Add and replaces the one made by press: after a refused
        // OK and Cancel, no trace of the deposit that was begun may remain in the case.
        const std::string before = EncodeCase();
        c.AddDepClick();
        p.caseUnchanged = EncodeCase() == before;
        return p;
    }
};

// The whole warning, compared letter by letter. Label "Filing" and text "02/30/2017" begin it as
// "The Filing date entered as 02/30/2017 is not valid."
std::string invalid(const std::string& label, const std::string& text) {
    return "The " + label + " date entered as " + text +
           " is not valid.  Unless it is changed, somewhere at an inconvenient moment this program is likely to abort.";
}
// The warning for a box left empty where the date is needed. It names the field but quotes no
// text, as there is none.
std::string empty(const std::string& label) {
    return "The " + label + " date is empty.  Enter a date such as 4/15/2018.";
}

TEST_F(DateInputs, ADateThatIsNoDateIsRefusedAndAnEmptyBoxIsNoDateOrRefused) {
    using Dialog = Pressed (DateInputs::*)(const std::string&, const std::string&);
    // One row for each date box. The dialog is held as a pointer to a member function, which is
    // why those methods are public: the test's class derives from the fixture and could not name
    // protected ones through DateInputs.
    struct Field {
        Dialog dialog;
        const char* box;
        // Must match the dialog's own wording exactly, spelling included, since the expected
        // warning is built from it.
        const char* label;  // as the warnings name it
        bool emptyIsNoDate; // else an empty box is refused
        // A function rather than a value, because the field has to be read after OK. For the
        // deposit rows, the record it reads is there only once the deposit has been added.
        std::function<Date()> stored;
    } fields[] = {
        {&DateInputs::failPay, "txtAssess", "Failure To Pay Penalty assessment", false,
         [] { return gInit.FtoPAssess; }},
        {&DateInputs::failPay, "txt6651d1Start", "6651(d)(1) start", false,
         [] { return gInit.FtoP6651d1Start; }},
        {&DateInputs::failFile, "txtAssess", "Failure To File assessment", false,
         [] { return gInit.FtoFAssess; }},
        {&DateInputs::failFile, "txtFiled", "Filing", false, [] { return gInit.FiledDate; }},
        {&DateInputs::extDue, "txtExtended", "Extended", true, [] { return gInit.ExtDueDate; }},
        {&DateInputs::optRates, "CSdtStartCorpUPRate", "Special Corporate Underpayment Interest Starting",
         false, [] { return gInit.CorpUPStart; }},
        {&DateInputs::optRates, "CSdtStartOPRate", "Special Corporate Overpayment Interest Starting", false,
         [] { return gInit.CorpOPStart; }},
        {&DateInputs::susp, "CSdtSuspended", "Interest Suspension", false, [] { return gInit.SuspDate; }},
        {&DateInputs::susp, "CSdtRestart", "Interest Restart", false, [] { return gInit.RestartDate; }},
        {&DateInputs::deposit, "CSdtDue", "Deposit Due", false, [] { return gDeps[0].DueDate; }},
        {&DateInputs::deposit, "CSdtAssess", "Deposit Penalty Assessement", false,
         [] { return gDeps[0].AssessDate; }},
        {&DateInputs::deposit, "CSdtDelNot", "Earliest Delinquency Notice", true,
         [] { return gDeps[0].DelNotDate; }},
        {&DateInputs::deposit, "CSdtJep", "Jepardy Assessement", true, [] { return gDeps[0].JepDate; }},
        {&DateInputs::negligence, "CSdtFlatAssess", "Flat Rate Negligence assessment", true,
         [] { return gInit.FlatNegAssess; }},
        {&DateInputs::negligence, "CSdt50Assess", "Time Dependent Negligence penalty assessment", true,
         [] { return gInit.Neg50Assess; }},
        {&DateInputs::fraud, "CSdtFlatAssess", "Fraud Flat Rate penalty assessment", true,
         [] { return gInit.FlatFraudAssess; }},
        {&DateInputs::fraud, "CSdt50Assess", "Time Dependent Fraud penalty assessment", true,
         [] { return gInit.Fraud50Assess; }},
        {&DateInputs::understatement, "CSdtAssess", "Substantial Understatement penalty assessment", true,
         [] { return gInit.SUPAssess; }},
        {&DateInputs::overvaluation, "CSdtAssess", "Overvaluation penalty assessement", true,
         [] { return gInit.OValAssess; }},
    };
    for (const Field& f : fields) {
        // A day that February lacks, a month 13 that must not be taken for the 13th of January,
        // and an empty box.
        for (const char* text : {"02/30/2017", "13/01/2017", ""}) {
            SCOPED_TRACE(std::string(f.label) + ", " + f.box + " := \"" + text + "\"");
            // Run again by hand for each text, so that every press starts from the same
            // unsaved-change-free case and not from what an accepted OK left there.
            SetUp();
            // An accepted OK earlier in the loop may have left this file, and the check for the
            // debug copy would then find it after a refusal.
            std::filesystem::remove(dir.file("DEBUG.INT"));
            // A new form drops the controls and texts of the last dialog. Box names recur, such as
            // CSdtAssess in the deposit, understatement and overvaluation dialogs. No controller
            // is left holding the old form's state, since each lives only inside its dialog
            // method.
            v = FakeFormView{};
            const Pressed p = (this->*f.dialog)(f.box, text);
            // Only an empty text in a field that may hold no date is accepted; the two impossible
            // dates are refused in every row.
            if (*text == '\0' && f.emptyIsNoDate) {
                EXPECT_TRUE(p.accepted);
                EXPECT_TRUE(p.warnings.empty());
                // The stored field must hold the EmptyDate value itself, in place of the good date
                // the dialog method had typed.
                EXPECT_EQ(f.stored(), EmptyDate);
                continue;
            }
            EXPECT_FALSE(p.accepted);
            // Comparing the full list demands exactly one warning, with exactly this text.
            EXPECT_EQ(p.warnings, std::vector<std::string>{*text ? invalid(f.label, text) : empty(f.label)});
            EXPECT_EQ(p.focus, f.box);
            // Nothing may be stored in part: the good dates in the other boxes must stay out of
            // the case too when one box is refused.
            EXPECT_TRUE(p.caseUnchanged);
            EXPECT_EQ(gSaved, kTrue);
            EXPECT_FALSE(debugCopyWritten());
        }
    }
}

} // namespace
