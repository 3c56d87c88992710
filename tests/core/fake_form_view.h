// A dialog's fields as a table, for the controllers' tests: each field declared with its kind,
// read and written as the platform's controls are (an empty date box reads "__/__/____", an
// empty amount box "0"). A field the form does not have fails the test.
#pragma once

#include "case/date.h"
#include "platform/form_view.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace formtest {

class FakeFormView : public ard::FormView {
  public:
    enum class Kind { Text, Date, Amount, Rate, Option, Button, Label };
    struct Field {
        Kind kind = Kind::Text;
        std::string text;
        int index = -1;
        bool checked = false;
        bool enabled = true;
        bool visible = true;
        // A field as a fresh load of its dialog finds it.
        static Field of(Kind k) {
            Field f;
            f.kind = k;
            return f;
        }
    };

    FakeFormView& add(const std::string& name, Kind kind) {
        fields[name].kind = kind;
        return *this;
    }

    std::string text(const std::string& ctl) const override {
        const Field& f = get(ctl);
        if (f.kind == Kind::Date && f.text.empty()) return ard::kEmptyDateText;
        if ((f.kind == Kind::Amount || f.kind == Kind::Rate) && f.text.empty()) return "0";
        return f.text;
    }
    void setText(const std::string& ctl, const std::string& t) override { get(ctl).text = t; }
    ard::Date dateValue(const std::string& ctl) const override {
        ard::Date d = 0;
        return ard::ParseDateText(get(ctl).text, d) ? d : ard::EmptyDate;
    }
    void setDateEmpty(const std::string& ctl) override { get(ctl).text.clear(); }
    int index(const std::string& ctl) const override { return get(ctl).index; }
    void setIndex(const std::string& ctl, int i) override { get(ctl).index = i; }
    bool checked(const std::string& ctl) const override { return get(ctl).checked; }
    void setChecked(const std::string& ctl, bool on) override { get(ctl).checked = on; }
    void setEnabled(const std::string& ctl, bool on) override { get(ctl).enabled = on; }
    void setVisible(const std::string& ctl, bool on) override { get(ctl).visible = on; }
    void setFocus(const std::string& ctl) override {
        get(ctl);
        focus = ctl;
    }

    // The user's own changes.
    void type(const std::string& ctl, const std::string& t) { get(ctl).text = t; }
    void pick(const std::string& ctl, int i) { get(ctl).index = i; }
    const Field& field(const std::string& ctl) const { return get(ctl); }
    bool enabled(const std::string& ctl) const { return get(ctl).enabled; }

    std::map<std::string, Field> fields;
    std::string focus;

  private:
    Field& get(const std::string& ctl) {
        auto it = fields.find(ctl);
        if (it == fields.end()) {
            ADD_FAILURE() << "no field " << ctl;
            return fields[ctl];
        }
        return it->second;
    }
    const Field& get(const std::string& ctl) const { return const_cast<FakeFormView*>(this)->get(ctl); }
};

} // namespace formtest
