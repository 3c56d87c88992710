/*
 * Turns a request into a Qt dialog, runs it modally and converts the answer back to single bytes.
 * The constructor installs the object as the current file boxes and the destructor puts the
 * previous ones back, so nested instances must go in reverse order of creation. Both boxes take
 * the active modal window as parent before the active window, which keeps them above an open
 * dialog.
 */
#include "platform/gui/qt_file_boxes.h"

#include "platform/gui/single_byte_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace ard::gui {

QStringList qtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList out;
    // Parts are read as description and pattern pairs, and an unpaired last part is dropped. An
    // empty filter splits into one part and gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        // The closing "||" leaves two empty parts, which end the list here.
        if (desc.isEmpty() && patterns.isEmpty()) break;
        // The description often repeats the patterns in brackets (sometimes unclosed); Qt
        // reads patterns from the brackets, so they are rebuilt from the pattern part.
        if (qsizetype open = desc.lastIndexOf(QLatin1Char('(')); open > 0) desc = desc.left(open).trimmed();
        QStringList pats;
        for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString t = p.trimmed();
            // In Qt "*.*" asks for a dot in the name, while "*" also matches names without an
            // extension.
            pats << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
        }
        if (pats.isEmpty()) pats << QStringLiteral("*");
        QString shown = desc;
        // "All Files (*.*" has been cut to "All Files" by now; it holds no star, so it becomes
        // "All Files (*)".
        if (pats != QStringList{QStringLiteral("*")} || !desc.contains(QLatin1Char('*')))
            shown += QStringLiteral(" (") + pats.join(QLatin1Char(' ')) + QLatin1Char(')');
        out << shown;
    }
    return out;
}

QtFileBoxes::QtFileBoxes() : previous_(setFileBoxes(this)) {}

QtFileBoxes::~QtFileBoxes() {
    setFileBoxes(previous_);
}

QPrinter* QtFileBoxes::printer() {
    // A printer given by setPrinter wins. Otherwise one is made on first use and kept, so later
    // boxes start from the same object; the caller must not delete it.
    if (printer_) return printer_;
    if (!ownPrinter_) ownPrinter_ = std::make_unique<QPrinter>();
    return ownPrinter_.get();
}

std::optional<std::string> QtFileBoxes::showFileBox(const FileBoxRequest& r) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    const bool save = r.kind == FileBoxKind::Save;
    QFileDialog dlg(parent, fromSingleByte(r.title.empty() ? (save ? "Save As" : "Open") : r.title),
                    fromSingleByte(r.initialDir));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt asks before overwriting by default, so the question is turned off when the request lacks
    // the flag.
    if (save && !(r.flags & kOfnOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters = qtNameFilters(r.filter);
    if (!filters.isEmpty()) dlg.setNameFilters(filters);
    QString ext = fromSingleByte(r.defaultExt);
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (!ext.isEmpty()) dlg.setDefaultSuffix(ext);
    if (!r.fileName.empty()) {
        // A proposed name with a folder: the box opens there when the folder exists, and
        // proposes the bare name in any case.
        const QFileInfo proposed(fromSingleByte(r.fileName));
        // A bare name resolves to the current folder, which exists; without the slash test it
        // would override initialDir.
        if (r.fileName.find('/') != std::string::npos && proposed.dir().exists())
            dlg.setDirectory(proposed.dir());
        dlg.selectFile(proposed.fileName());
    }
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return toSingleByte(files.front());
}

bool QtFileBoxes::showPrinterBox(const PrinterBoxRequest& r) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    QPrintDialog dlg(printer(), parent);
    if (!r.title.empty()) dlg.setWindowTitle(fromSingleByte(r.title));
    return dlg.exec() == QDialog::Accepted;
}

} // namespace ard::gui
