// `casetool interest`: the failure to file and pay table the engine run left.
#include "json.h"
#include "registry.h"

#include "penalties/fail_file_pay.h"

#include <charconv>

namespace {

// The Single rate by its shortest text (0.005, not 0.004999999888...).
std::string singleText(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

casetool::InterestSectionRegistrar section(200, [](casetool::Json& j) {
    j.key("fail_file_pay");
    j.beginArray();
    for (const ard::FailFilePayRec& m : ard::gFailFilePay) {
        j.beginObject();
        j.key("CompDate");
        j.string(ard::FormatMMDDYYYY(m.CompDate));
        j.key("NetUnpaidTax");
        j.string(m.NetUnpaidTax.toString4());
        j.key("FtoPRate");
        j.raw(singleText(m.FtoPRate));
        j.key("FtoPPen");
        j.string(m.FtoPPen.toString4());
        j.key("GrossFtoF");
        j.string(m.GrossFtoF.toString4());
        j.key("NetFtoF");
        j.string(m.NetFtoF.toString4());
        j.endObject();
    }
    j.endArray();
});

} // namespace
