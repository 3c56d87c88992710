#include "case/case_file.h"

#include "case/byte_io.h"
#include "case/globals.h"
#include "case/main_menu_state.h"
#include "case/messages.h"
#include "case/rate_tables.h"
#include "case/record_sort.h"
#include "case/safe_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace ard {

namespace {

constexpr const char* kMarker = "NOTVB3";
// RetrieveData compares the stored tag with these two as plain text. A stored tag is 20 characters
// long, so one that begins with "VEXA2010Q3.11" is longer than the constant, does not sort below
// it and is read in the current layout.
constexpr const char* kTag2000Q22 = "VEXA2000Q2.20";
constexpr const char* kTag2010Q311 = "VEXA2010Q3.11";

CaseFileInfo gLastRetrieved;

// One description of every record's fields in file order serves both directions.
struct Writer {
    ByteWriter& w;
    template <std::size_t N> void operator()(FixedText<N>& t) { w.text(t); }
    void operator()(int16_t& v) { w.i16(v); }
    void operator()(Single& v) { w.single(v); }
    void operator()(Date& v) { w.date(v); }
    void operator()(Currency& v) { w.currency(v); }
};

// A date, rate or amount that no case can hold is a damaged file: refused here, before any of
// it reaches the case, the reports or the date split. The lowest Currency has no negative,
// which the dialogs and reports take of every amount.
struct Reader {
    ByteReader& r;
    template <std::size_t N> void operator()(FixedText<N>& t) { r.text(t); }
    // Any 16-bit value passes here; the list counts among them are checked later, in readList.
    void operator()(int16_t& v) { v = r.i16(); }
    void operator()(Single& v) {
        v = r.single();
        if (!std::isfinite(v)) raiseError(321);
    }
    void operator()(Date& v) {
        v = r.date();
        if (!inDateRange(v)) raiseError(321);
    }
    void operator()(Currency& v) {
        v = r.currency();
        if (v.raw() == std::numeric_limits<int64_t>::min()) raiseError(321);
    }
};

// The comma operator runs these calls from left to right, so the order written here is the byte
// order in the file. Moving a field makes existing files unreadable.
template <class IO> void ioPoint(IO& io, TLPoint& p) {
    io(p.SortCode), io(p.Desc), io(p.Tag), io(p.PtDate), io(p.Tax), io(p.Penalty), io(p.Interest);
}

// layout: 488 the current record, 484 without AccRelRate, 482 also without MinPRPenalty.
template <class IO> void ioInit(IO& io, InitRec& r, int layout) {
    io(r.Taxpayer), io(r.SecondLine), io(r.DueDate), io(r.PayrollTax);
    // Two fields account for the three sizes: 488 less the 4 bytes of AccRelRate is 484, and less
    // the 2 bytes of MinPRPenalty is 482. A skipped field keeps what r already held, so
    // ConvTo2000Q22 and ConvTo2010Q311 fill it in afterwards.
    if (layout != 482) io(r.MinPRPenalty);
    io(r.Overpayment), io(r.TaxMotivated), io(r.AnyPenalties), io(r.nPmts), io(r.nCharges), io(r.nDeposits);
    ioPoint(io, r.StartPt);
    ioPoint(io, r.StopPt);
    io(r.FtoFile), io(r.FtoPay), io(r.FlatNeg), io(r.Neg50), io(r.SUP), io(r.OtherPen), io(r.AccRel),
        io(r.OVal);
    io(r.FtoP6651d1), io(r.FlatFraud), io(r.Fraud50), io(r.CorpUPRate), io(r.CorpUPStart), io(r.CorpOPRate);
    io(r.CorpOPStart), io(r.ExtDueDate), io(r.StopDays), io(r.FtoFAssess), io(r.FiledDate), io(r.FtoPAssess);
    io(r.AmtOnRet), io(r.FlatNegAssess), io(r.FlatNegAmt), io(r.Neg50Amt), io(r.Neg50Assess), io(r.SUPAmt);
    io(r.SUPRate), io(r.SUPAssess), io(r.AccRelAmt);
    if (layout == 488) io(r.AccRelRate);
    io(r.OValAmt), io(r.OValAssess), io(r.OValRate), io(r.FtoP6651d1Start), io(r.FlatFraudAmt);
    io(r.FlatFraudAssess), io(r.Fraud50Amt), io(r.Fraud50Assess), io(r.SuspDate), io(r.RestartDate);
    io(r.Reserved), io(r.CorpTaxpayer), io(r.TaxAuth);
}

template <class IO> void ioRec(IO& io, PmtRec& p) {
    io(p.Desc), io(p.PmtDate), io(p.Amount), io(p.ToTax), io(p.ToInt), io(p.ToPen), io(p.Method);
}
template <class IO> void ioRec(IO& io, ChrgRec& c) {
    io(c.Desc), io(c.LiabDate), io(c.IntStartDate), io(c.Amount), io(c.ToTax), io(c.ToPen);
}
template <class IO> void ioRec(IO& io, DepRec& d) {
    io(d.DueDate), io(d.AssessDate), io(d.ReqDeposit), io(d.Severe), io(d.DelNotDate), io(d.JepDate);
}

// The count comes from the record and not from the list's size, because an empty list still holds
// one zeroed element that must not reach the file.
template <class T> void writeList(ByteWriter& w, const VbList<T>& list, Integer count) {
    Writer io{w};
    for (Integer i = 0; i < count; ++i) {
        T rec = list[i];
        ioRec(io, rec);
    }
}

// A count of 0 gives the one zeroed element of an empty list. The count is checked against
// what the file still holds before anything is allocated.
template <class T> VbList<T> readList(ByteReader& r, Integer count, std::size_t recSize) {
    // The sign is tested before the cast below, which would turn a negative count into a huge one.
    if (count < 0) raiseError(321);
    if (count == 0) return VbList<T>(1);
    // Three payments of 57 bytes need 171 bytes still unread; with fewer left, error 62 is raised
    // and no list is created.
    if (static_cast<std::size_t>(count) * recSize > r.remaining()) raiseError(62);
    VbList<T> list(static_cast<std::size_t>(count));
    Reader io{r};
    for (auto& rec : list)
        ioRec(io, rec);
    return list;
}

std::string debugPathIn(const std::string& dir) {
    return dir + "/DEBUG.INT";
}

// A case file read only as far as its header calls for: the marker, the tag and the record
// first, then the lists its counts give, never what lies after them. So a file of any size
// is judged at once and in little memory; a short one holds all it has, and the readers
// then find its end where a whole read would have.
class CaseFileBytes {
  public:
    explicit CaseFileBytes(const std::string& path) : f_(std::fopen(path.c_str(), "rb")) {
        if (!f_) raiseError(75, std::strerror(errno));
    }
    ~CaseFileBytes() { std::fclose(f_); }
    CaseFileBytes(const CaseFileBytes&) = delete;
    CaseFileBytes& operator=(const CaseFileBytes&) = delete;

    // Reads on until the first `size` bytes of the file are held, or the whole file.
    const std::string& upTo(std::size_t size) {
        while (!atEnd_ && data_.size() < size) {
            const std::size_t had = data_.size();
            data_.resize(size);
            const std::size_t n = std::fread(data_.data() + had, 1, size - had, f_);
            data_.resize(had + n);
            if (std::ferror(f_)) raiseError(75, std::strerror(errno));
            if (n == 0) atEnd_ = true;
        }
        return data_;
    }

  private:
    std::FILE* f_;
    std::string data_;
    bool atEnd_ = false;
};

// The bytes of the three lists that a record's counts call for, up to the first negative count
// (refused by its list before anything after it is read).
std::size_t listBytes(const InitRec& rec) {
    std::size_t n = 0;
    for (auto [count, size] : {std::pair<Integer, std::size_t>{rec.nPmts, kPmtRecSize},
                               {rec.nCharges, kChrgRecSize},
                               {rec.nDeposits, kDepRecSize}}) {
        if (count < 0) break;
        n += static_cast<std::size_t>(count) * size;
    }
    return n;
}

} // namespace

// The record is written in the 488 layout whatever layout it was read from, so saving an older
// case brings it to the current one. Marker and tag take 6 + 20 bytes, so the lists start at
// offset 514, and a case with two payments and nothing else listed takes 628 bytes.
std::string EncodeCase() {
    ByteWriter w;
    w.bytes(kMarker, 6);
    FixedText<20> tag;
    tag = kVersionTag;
    w.text(tag);
    InitRec rec = gInit;
    Writer io{w};
    ioInit(io, rec, 488);
    // The lists carry no count or separator of their own. Their ends follow from the counts in the
    // record, so this order has to match the readList calls in RetrieveData.
    if (gInit.nPmts > 0) writeList(w, gPmts, gInit.nPmts);
    if (gInit.nCharges > 0) writeList(w, gChrgs, gInit.nCharges);
    if (gInit.nDeposits > 0) writeList(w, gDeps, gInit.nDeposits);
    return w.str();
}

// The bytes are complete before ReplaceFile is called, so an error raised while encoding leaves
// this function with the old file untouched.
bool SaveData(const std::string& path) {
    gInit.Reserved = 0;
    std::string bytes = EncodeCase();
    std::string reason;
    if (!ReplaceFile(path, bytes, reason)) {
        Warn("The case could not be saved to " + path + ": " + reason + ". The file was not changed.");
        return false;
    }
    // Writing the program folder's DEBUG.INT leaves gSaved as it was, since the user's own file
    // has not received the changes.
    if (path != debugPathIn(gProgramDir)) gSaved = kTrue;
    return true;
}

namespace {
bool gRunFilesWritten = true;
}

void setRunFilesWritten(bool on) {
    gRunFilesWritten = on;
}

bool runFilesWritten() {
    return gRunFilesWritten;
}

void SaveDebug() {
    if (!gRunFilesWritten) return;
    std::string bytes;
    try {
        gInit.Reserved = 0;
        bytes = EncodeCase();
    } catch (const VbError&) {
        return; // a case whose lists break their counts has no copy to write
    }
    std::string reason;
    if (ReplaceFile(debugPathIn(gProgramDir), bytes, reason)) return;
    // An empty gDataPath would name "/DEBUG.INT" in the root folder, and one equal to gProgramDir
    // would just repeat the attempt that failed. The result is dropped because this copy is made
    // silently.
    if (!gDataPath.empty() && gDataPath != gProgramDir) ReplaceFile(debugPathIn(gDataPath), bytes, reason);
}

// "C:\cases\a.dat" gives "C:\cases", while both "a.dat" and "/a.dat" give an empty string.
std::string GetPath(const std::string& path) {
    std::size_t k = path.find_last_of("\\/");
    return k == std::string::npos ? std::string() : path.substr(0, k);
}

// The reader must already stand past the marker and the tag.
void ConvTo2000Q22(ByteReader& file, InitRec& rec) {
    Reader io{file};
    ioInit(io, rec, 482);
    // ioInit does not touch these two in this layout, and RetrieveData passes a zeroed record, so
    // without the second assignment the rate would stay 0.
    rec.MinPRPenalty = 0;
    rec.AccRelRate = 0.2f;
}

void ConvTo2010Q311(ByteReader& file, InitRec& rec) {
    Reader io{file};
    ioInit(io, rec, 484);
    rec.AccRelRate = 0.2f;
}

const CaseFileInfo& lastRetrieved() {
    return gLastRetrieved;
}

bool RetrieveData() {
    if (Exist(gFileName) != kTrue) {
        MsgBox("File: " + gFileName + " does not exist." +
                   "Please verify the file is in the correct directory.",
               MsgIcon::Critical, MsgButtons::Ok, "File not found");
        return false;
    }
    try {
        CaseFileBytes file(gFileName);
        const std::string& head = file.upTo(6);
        if (head.size() < 6 || head.compare(0, 6, kMarker) != 0) {
            MsgBox("No VB3 files remain!");
            return false;
        }
        // Everything goes into temporaries first: a damaged file changes nothing.
        ByteReader r(file.upTo(26 + kCaseRecordSize));
        r.bytes(6);
        std::string tag = r.bytes(20);
        InitRec rec = zeroedInitRec();
        int layout;
        if (tag < kTag2000Q22) {
            ConvTo2000Q22(r, rec);
            layout = 482;
        } else if (tag < kTag2010Q311) {
            ConvTo2010Q311(r, rec);
            layout = 484;
        } else {
            Reader io{r};
            ioInit(io, rec, 488);
            layout = 488;
        }
        ByteReader lists(file.upTo(r.pos() + listBytes(rec)));
        lists.bytes(r.pos());
        auto pmts = readList<PmtRec>(lists, rec.nPmts, kPmtRecSize);
        auto chrgs = readList<ChrgRec>(lists, rec.nCharges, kChrgRecSize);
        auto deps = readList<DepRec>(lists, rec.nDeposits, kDepRecSize);

        // The rate table is loaded before the case is replaced, so a damaged table (reported
        // naming its file) also leaves the case as it was; OpenRates keeps gRates on any failure.
        if (OpenRates(rec.TaxAuth.str()) == RatesLoad::Damaged) return false;

        gInit = rec;
        gPmts = std::move(pmts);
        gChrgs = std::move(chrgs);
        gDeps = std::move(deps);
        gLastRetrieved = {tag, layout};
    } catch (const VbError& e) {
        MsgBox("Retrieve (Open) Error: " + ErrorDescription(e.number()));
        return false;
    } catch (const std::exception& e) {
        MsgBox("Retrieve (Open) Error: " + ErrorDescription(errorNumberOf(e)));
        return false;
    }
    SetRetrievedMenuMarks();
    SaveDebug();
    return true;
}

} // namespace ard
