// manualpdf: writes the program's manual. The chapters are Markdown; their placeholders are
// filled from the program itself (the rate tables, casetool's results for the example case
// files, pictures of the real windows), so the manual cannot disagree with the program. The
// result is printed through Qt's text document into a PDF whose text stays searchable.
//
// manualpdf --source DIR --readme FILE --bin DIR --examples DIR --work DIR --out FILE
#include "manual_parts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "manualpdf: %s\n", qPrintable(why));
    std::exit(1);
}

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail("cannot read " + path);
    return QString::fromUtf8(f.readAll());
}

// Body text in a sans face, the program's own texts (reports, tables) in the fixed-pitch
// face the printed reports use, so their columns line up as they do on paper.
const char* const kBodyFont = "Liberation Sans";
const char* const kFixedFont = "Liberation Mono";

bool isContentsHeading(const QTextBlock& block) {
    return block.blockFormat().headingLevel() == 2 && block.text().trimmed() == QLatin1String("Contents");
}

void styleDocument(QTextDocument& doc) {
    // Formats are changed after the walk: changing them during it merges and splits the
    // fragments being walked.
    struct Change {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    QTextCursor cursor(&doc);
    bool firstChapter = true;
    bool inContents = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat bf = block.blockFormat();
        const bool code = bf.hasProperty(QTextFormat::BlockCodeFence);
        if (bf.headingLevel() == 1) {
            // Each chapter starts on its own page.
            if (!firstChapter) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            firstChapter = false;
        }
        if (bf.headingLevel() > 0) inContents = isContentsHeading(block);
        if (inContents && block.textList()) {
            // The list is read as lines of one table of contents, not as paragraphs.
            bf.setTopMargin(1);
            bf.setBottomMargin(1);
        }
        if (code) {
            bf.setBackground(QColor(0xf2, 0xf2, 0xf2));
            bf.setNonBreakableLines(true);
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(bf);

        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            QTextCharFormat cf = frag.charFormat();
            if (code || cf.fontFixedPitch()) {
                cf.setFontFamilies({kFixedFont});
                cf.setFontFixedPitch(true);
                cf.setFontPointSize(code ? 7.0 : 9.5);
                changes.push_back({frag.position(), frag.position() + frag.length(), cf});
            }
        }
    }
    for (const Change& c : changes) {
        cursor.setPosition(c.from);
        cursor.setPosition(c.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(c.format);
    }
}

// A picture stands in the chapters as a paragraph of its own, "{{picture:NAME}}"; the
// Markdown reader does not keep pictures apart from the paragraphs around them, so they are
// put in here, centred, sized to the page.
void insertPictures(QTextDocument& doc, const manual::Pictures& pictures, qreal textWidth) {
    static const QRegularExpression marker("\\{\\{picture:([a-z_]+)\\}\\}");
    for (QTextCursor found = doc.find(marker); !found.isNull(); found = doc.find(marker, found)) {
        const QString name = marker.match(found.selectedText()).captured(1) + ".png";
        const QSizeF size = pictures.logicalSize(name);
        if (size.isEmpty()) fail("no picture " + name);
        const qreal scale = size.width() > textWidth ? textWidth / size.width() : 1.0;
        QImage plain = pictures.images.value(name).convertToFormat(QImage::Format_RGB32);
        plain.setDevicePixelRatio(1);
        doc.addResource(QTextDocument::ImageResource, QUrl(name), plain);
        QTextImageFormat img;
        img.setName(name);
        img.setWidth(size.width() * scale);
        img.setHeight(size.height() * scale);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setTopMargin(6);
        centred.setBottomMargin(2);
        found.setBlockFormat(centred);
        found.insertImage(img);
        // The caption under it, centred too.
        const QTextBlock caption = found.block().next();
        if (caption.isValid()) {
            QTextCursor c(caption);
            QTextBlockFormat f = caption.blockFormat();
            f.setAlignment(Qt::AlignHCenter);
            f.setBottomMargin(10);
            c.setBlockFormat(f);
        }
    }
}

// A table of contents is read as one: when the page it starts on cannot hold all of it, it
// starts on the next page rather than leave its last lines alone there.
void keepContentsTogether(QTextDocument& doc, QPdfWriter& pdf) {
    QTextBlock heading, last;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!heading.isValid()) {
            if (isContentsHeading(b)) heading = b;
        } else if (b.blockFormat().headingLevel() > 0) {
            break;
        } else if (b.textList()) {
            last = b;
        }
    }
    if (!last.isValid()) return;
    // The pages as print() makes them: it lays out a copy of the document with the writer as
    // its device and its page as the page, inside margins of 2 cm at the screen's density.
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->documentLayout()->setPaintDevice(&pdf);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int margin = int(2 / 2.54 * (screen ? qRound(screen->logicalDotsPerInchY()) : 96));
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setLeftMargin(margin);
    frame.setRightMargin(margin);
    frame.setTopMargin(margin);
    frame.setBottomMargin(margin);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(pdf.width(), pdf.height()));
    copy->pageCount(); // lays it out
    // The page of a block's first line: a line that would cross the foot of a page is moved
    // to the next one inside its block, which keeps its place.
    const auto page = [&](const QTextBlock& b) {
        const QTextLayout* l = copy->findBlockByNumber(b.blockNumber()).layout();
        const qreal top = l->position().y() + (l->lineCount() > 0 ? l->lineAt(0).y() : 0);
        return int(top / copy->pageSize().height());
    };
    if (page(heading) == page(last)) return;
    QTextBlockFormat f = heading.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(heading).setBlockFormat(f);
}

// The Markdown reader makes two empty lines of each empty line of a code block; one blank
// keeps the line single, so the program's texts keep their own spacing.
QString keepBlankCodeLines(const QString& markdown) {
    QStringList lines = markdown.split('\n');
    bool code = false;
    for (QString& line : lines) {
        if (line.startsWith("```"))
            code = !code;
        else if (code && line.isEmpty())
            line = " ";
    }
    return lines.join('\n');
}

// The offscreen platform says what it cannot do (raise a window, grab the keyboard) for every
// window shown; none of it matters for a picture.
void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    if (text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths:")) return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv) {
    // Pictures are grabbed at twice the screen's density so they stay sharp on paper.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);

    QCommandLineParser args;
    for (const char* name : {"source", "readme", "bin", "examples", "work", "out"})
        args.addOption(QCommandLineOption(name, name, "path"));
    args.process(app);
    for (const char* name : {"source", "readme", "bin", "examples", "work", "out"})
        if (!args.isSet(name)) fail(QString("--%1 is missing").arg(name));

    manual::Sources src;
    src.bin = QDir(args.value("bin")).absolutePath();
    src.examples = QDir(args.value("examples")).absolutePath();
    src.work = QDir(args.value("work")).absolutePath();
    src.readme = args.value("readme");
    QDir().mkpath(src.work);

    QString markdown;
    const QDir source(args.value("source"));
    const QStringList chapters = source.entryList({"*.md"}, QDir::Files, QDir::Name);
    if (chapters.isEmpty()) fail("no chapters in " + source.path());
    for (const QString& name : chapters)
        markdown += readText(source.filePath(name)) + "\n\n";

    manual::Pictures pictures = manual::grabWindows(src);
    QString error;
    markdown = manual::fillPlaceholders(markdown, src, &error);
    if (!error.isEmpty()) fail(error);

    QTextDocument doc;
    doc.setDefaultFont(QFont(kBodyFont, 10));
    doc.setMarkdown(keepBlankCodeLines(markdown), QTextDocument::MarkdownDialectGitHub);
    styleDocument(doc);
    // The printed page is Letter with the document's own 2 cm margins: 8.5 in less 4 cm, in
    // the 96-per-inch units the pictures are measured in.
    insertPictures(doc, pictures, (8.5 - 4 / 2.54) * 96 - 8);

    // Written beside and then renamed, so a run that fails leaves no half manual behind.
    const QString out = args.value("out");
    const QString part = out + ".part";
    {
        QPdfWriter pdf(part);
        pdf.setTitle("Ardentry Manual");
        pdf.setCreator("Ardentry");
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setResolution(300);
        keepContentsTogether(doc, pdf);
        doc.print(&pdf);
    }
    QFile::remove(out);
    if (!QFile::rename(part, out)) fail("cannot write " + out);
    return 0;
}
