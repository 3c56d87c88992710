// The parts of the manual that come from the program itself.
#pragma once

#include <QImage>
#include <QMap>
#include <QSizeF>
#include <QString>

namespace manual {

struct Sources {
    QString bin;      // the program folder: casetool and the rate tables
    QString examples; // the example case files
    QString work;     // scratch: the program folder casetool and the windows run with
    QString readme;
};

// The windows as pictures, by the name the chapters give them ("main_window.png").
struct Pictures {
    QMap<QString, QImage> images;
    // The picture's size on screen (its pixels over its density); empty when unknown.
    QSizeF logicalSize(const QString& name) const;
};

// Copies the rate tables into the scratch program folder, so nothing the program or casetool
// writes beside itself (the recovery copy) lands in the real one.
QString scratchProgramDir(const Sources& src);

Pictures grabWindows(const Sources& src);

// Replaces every {{kind:argument}} of the chapters; an unknown kind, a missing example or a
// failed casetool run sets error.
QString fillPlaceholders(const QString& markdown, const Sources& src, QString* error);

} // namespace manual
