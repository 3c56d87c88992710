// Pictures of the windows to look at: with ARD_GRAB_DIR naming a folder, a test saves what a
// window shows there as NAME.png; without it, nothing is written.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>

namespace guitest {

inline void grab(QWidget* w, const QString& name) {
    const QString folder = qEnvironmentVariable("ARD_GRAB_DIR");
    if (folder.isEmpty()) return;
    const QString file = QDir(folder).filePath(name + ".png");
    QVERIFY2(QDir().mkpath(folder) && w->grab().save(file), qPrintable("could not write " + file));
}

} // namespace guitest
