// The placeholders of the chapters:
//   {{rates}}                   the taxing authorities with each table's first and last day
//   {{total:CASE}}              the total interest of examples/CASE.int (casetool interest)
//   {{summary:CASE}}            its summary as the screen shows it (casetool report --summary)
//   {{printed:CASE:TITLE}}      the printed pages whose text holds TITLE (casetool print)
//   {{arrange:CASE:KEY}}        the payroll auto-arrangement (casetool arrange): orders,
//                               first_total, best_total, saving, order, notice
//   {{readme:HEADING}}          the README's section under "## HEADING"
//   {{picture:NAME}}            left for the pictures of the windows (main.cpp)
//   {{contents}}                the chapters and their sections, as a list
#include "manual_parts.h"

#include "case/currency.h"
#include "case/date.h"
#include "case/globals.h"
#include "case/rate_tables.h"
#include "reports/amount_format.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace manual {

namespace {

// Both streams stay empty when a run fails, so callers carry on with empty text and the failure
// shows only through failed().
struct ToolRun {
    QString out, err;
};

// One instance serves one whole document. It keeps references to the sources and the Markdown and
// a pointer to the error text, so all three must outlive it. A method that cannot deliver calls
// failed() and yields empty text; the filling still goes on.
class Filler {
  public:
    Filler(const Sources& src, const QString& markdown, QString* error)
        : src_(src), markdown_(markdown), error_(error) {
        programDir_ = scratchProgramDir(src);
    }

    // The argument count is part of the match, so a known kind with the wrong count falls through
    // to the error: {{total}} without a case is reported as unknown.
    QString expand(const QString& kind, const QStringList& args) {
        if (kind == "rates" && args.isEmpty()) return rates();
        if (kind == "contents" && args.isEmpty()) return contents();
        if (kind == "total" && args.size() == 1) return total(args[0]);
        if (kind == "summary" && args.size() == 1) return fenced(run(args[0], {"report", "--summary"}).out);
        if (kind == "printed" && args.size() == 2) return printed(args[0], args[1]);
        if (kind == "arrange" && args.size() == 2) return arrange(args[0], args[1]);
        if (kind == "readme" && args.size() == 1) return readme(args[0]);
        // Pictures are put in after the Markdown is read.
        if (kind == "picture" && args.size() == 1) return "{{picture:" + args[0] + "}}";
        return failed("unknown placeholder {{" + kind + "}}");
    }

  private:
    // The first error is kept, as later ones often follow from it: a missing example also leaves
    // json() with no object to parse, yet the message stays "no example". The caller's string must
    // start out empty.
    QString failed(const QString& why) {
        if (error_->isEmpty()) *error_ = why;
        return {};
    }

    QString casePath(const QString& name) { return QDir(src_.examples).filePath(name + ".int"); }

    // casetool COMMAND FILE [ARGS] with the scratch program folder.
    ToolRun run(const QString& name, QStringList command) {
        if (!QFile::exists(casePath(name))) {
            failed("no example " + casePath(name));
            return {};
        }
        // The verb is split off because the file goes between it and its options: {"report",
        // "--summary"} runs as casetool report CASE.int --summary --program-dir DIR.
        const QString verb = command.takeFirst();
        QProcess p;
        p.start(QDir(src_.bin).filePath("casetool"),
                QStringList{verb, casePath(name)} + command + QStringList{"--program-dir", programDir_});
        // The limit is two minutes, in milliseconds. A tool that never started also lands here,
        // and the exit status is tested before the exit code because the code means nothing after
        // a crash.
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            failed("casetool " + verb + " " + name +
                   " failed: " + QString::fromLocal8Bit(p.readAllStandardError()));
            return {};
        }
        return {QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    QJsonObject json(const QString& name, const QString& verb) {
        // run() decoded the output with the local 8-bit codec, so encoding it the same way gives
        // the parser the tool's bytes back.
        const QByteArray text = run(name, {verb}).out.toLocal8Bit();
        QJsonParseError e;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &e);
        if (!doc.isObject()) failed("casetool " + verb + " " + name + ": " + e.errorString());
        return doc.object();
    }

    // The amount must be a JSON string; toString() turns a number or an absent key into empty
    // text.
    static QString amount(const QJsonValue& v) {
        return QString::fromStdString(ard::FormatAmount(ard::Currency::fromText(v.toString().toStdString())));
    }

    static QString fenced(QString text) {
        // Trailing blanks go first so that the closing fence follows the last line of text
        // directly.
        while (text.endsWith('\n') || text.endsWith(' '))
            text.chop(1);
        return "\n```\n" + text + "\n```\n";
    }

    QString total(const QString& name) { return amount(json(name, "interest").value("total_interest")); }

    QString printed(const QString& name, const QString& title) {
        QString pages;
        for (QString page : run(name, {"print", "--all", "--text"}).out.split('\f')) {
            // Every page that holds the title is taken, with case counting, and they all end up in
            // one fenced block.
            if (!page.contains(title)) continue;
            // The page's own top margin and the blank foot above its page number stay out.
            QStringList lines = page.split('\n');
            while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
                lines.removeFirst();
            static const QRegularExpression pageNumber("^\\s*Page\\s+\\d+\\s*$");
            // Blank lines and the page number are peeled off in one loop because they alternate:
            // from "text", "", "Page 3" the number goes, then the blank, and "text" stops it.
            while (!lines.isEmpty() &&
                   (lines.last().trimmed().isEmpty() || pageNumber.match(lines.last()).hasMatch()))
                lines.removeLast();
            pages += lines.join('\n') + "\n\n";
        }
        if (pages.isEmpty()) return failed("no printed page of " + name + " holds " + title);
        return fenced(pages);
    }

    QString arrange(const QString& name, const QString& key) {
        // The notice comes from the error stream, not from the JSON, so this key is handled before
        // json() is called.
        if (key == "notice") {
            QString notice = run(name, {"arrange"}).err.trimmed();
            // casetool writes a message box as "Title: text".
            const int colon = notice.indexOf(": ");
            // A failed run gives an empty notice and ends here too, but its own error was stored
            // first and stands.
            if (colon < 0) return failed("the arrangement of " + name + " gave no notice");
            return notice.mid(colon + 2);
        }
        const QJsonObject a = json(name, "arrange");
        if (key == "orders") return QString::number(a.value("orders").toInt());
        if (key == "first_total" || key == "best_total") return amount(a.value(key));
        if (key == "saving") {
            // The difference is taken between Currency values and formatted once, so no formatted
            // text has to be read back.
            const ard::Currency first =
                ard::Currency::fromText(a.value("first_total").toString().toStdString());
            const ard::Currency best =
                ard::Currency::fromText(a.value("best_total").toString().toStdString());
            return QString::fromStdString(ard::FormatAmount(first - best));
        }
        if (key == "order") {
            // The payments' places as the list shows them, counted from 1.
            QStringList places;
            // The tool counts from 0, so [2, 0, 1] becomes "3, 1, 2".
            for (const QJsonValue& v : a.value("order").toArray())
                places << QString::number(v.toInt() + 1);
            return places.join(", ");
        }
        return failed("unknown arrangement key " + key);
    }

    QString rates() {
        QString text = QString("%1 %2 %3 %4\n")
                           .arg("Rate Table", -32)
                           .arg("File", -13)
                           .arg("First day", -11)
                           .arg("Last day");
        // The rule spans the three padded columns, the spaces between them and 10 for the last: 69
        // dashes.
        text += QString(32 + 1 + 13 + 1 + 11 + 1 + 10, '-') + "\n";
        // This and gRates are global, and both stay changed after the list is built.
        ard::gProgramDir = src_.bin.toStdString();
        for (int i = 0; i < ard::kAuthorityCount; ++i) {
            const ard::TaxAuthority& a = ard::authority(i);
            QString first = "no table", last;
            if (QFile::exists(QDir(src_.bin).filePath(a.tableFile))) {
                // Without the clearing, rows of the authority before could hide a table that
                // failed to load from the check for empty below.
                ard::gRates.clear();
                ard::OpenRates(a.code);
                if (ard::gRates.empty()) return failed(QString("the table %1 did not load").arg(a.tableFile));
                first = QString::fromStdString(ard::FormatMMDDYYYY(ard::gRates[0].BeginDate));
                last =
                    QString::fromStdString(ard::FormatMMDDYYYY(ard::gRates[ard::gRates.size() - 1].EndDate));
            }
            text +=
                QString("%1 %2 %3 %4\n").arg(a.listText, -32).arg(a.tableFile, -13).arg(first, -11).arg(last);
        }
        return fenced(text);
    }

    QString readme(const QString& heading) {
        QFile f(src_.readme);
        if (!f.open(QIODevice::ReadOnly)) return failed("cannot read " + src_.readme);
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        QStringList section;
        bool inside = false;
        for (const QString& line : lines) {
            // A "### " line does not match, as its third character is not a space, so subsections
            // stay in the section. The next "## " heading ends it.
            if (line.startsWith("## ")) {
                if (inside) break;
                inside = line.mid(3).trimmed() == heading;
                continue;
            }
            if (inside) section << line;
        }
        if (section.join("").trimmed().isEmpty()) return failed("the README has no section " + heading);
        return section.join('\n').trimmed();
    }

    // The headings of the chapters after the first, the title page that holds the list.
    QString contents() {
        QString list;
        bool code = false;
        int chapters = 0;
        for (const QString& line : markdown_.split('\n')) {
            // A "# " line inside a code block is no heading. The closing fence clears the flag and
            // then matches neither heading test.
            if (line.startsWith("```")) code = !code;
            if (code) continue;
            // The counter moves only on "# " lines, so the title page makes it 1 and is left out,
            // together with its own sections.
            if (line.startsWith("# ") && ++chapters > 1)
                list += "- " + line.mid(2).trimmed() + "\n";
            else if (line.startsWith("## ") && chapters > 1)
                list += "  - " + line.mid(3).trimmed() + "\n";
        }
        return list;
    }

    const Sources& src_;
    const QString& markdown_;
    QString* error_;
    QString programDir_;
};

} // namespace

QString scratchProgramDir(const Sources& src) {
    const QString dir = QDir(src.work).filePath("program");
    QDir().mkpath(dir);
    for (const QString& table : QDir(src.bin).entryList({"*.tbl"}, QDir::Files)) {
        // QFile::copy does not overwrite, so the old copy must go first or a changed table would
        // never arrive.
        QFile::remove(QDir(dir).filePath(table));
        QFile::copy(QDir(src.bin).filePath(table), QDir(dir).filePath(table));
    }
    return dir;
}

// The text returned is complete only if the error is still empty; a failed placeholder leaves a
// gap.
QString fillPlaceholders(const QString& markdown, const Sources& src, QString* error) {
    Filler filler(src, markdown, error);
    // Arguments cannot hold a colon or a closing brace. {{printed:CASE:TITLE}} is captured as
    // "printed" and ":CASE:TITLE".
    static const QRegularExpression placeholder("\\{\\{([a-z]+)((?::[^}:]+)*)\\}\\}");
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += markdown.mid(from, m.capturedStart() - from);
        // The leading colon makes an empty first piece, which is skipped so that args[0] is the
        // case.
        QStringList args = m.captured(2).split(':', Qt::SkipEmptyParts);
        // Expanded text is not searched again, which lets a picture placeholder pass through
        // unchanged.
        out += filler.expand(m.captured(1), args);
        from = m.capturedEnd();
    }
    out += markdown.mid(from);
    return out;
}

} // namespace manual
