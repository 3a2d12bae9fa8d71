/*
 * Shows the Open and Save As dialogs for library files or, once a test has replaced the seam, asks
 * the replacement instead with the same start path. A Save As result passes through withExtension
 * whether it came from the dialog or from the replacement.
 */
#include "platform/filedialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace FileDialogs {

// QT_TRANSLATE_NOOP only marks the text for translation; it is translated at each use below.
const char kLibraryFilter[] = QT_TRANSLATE_NOOP("FileDialogs", "Lexicarium 文件 (*.bwl)");

namespace {

QString withExtension(const QString &path)
{
    // An empty path (cancelled) stays empty, and a name with any suffix is kept: "a.txt" stays as
    // it is, and "words" becomes "words.bwl".
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".bwl");
}

} // namespace

QString openLibrary(QWidget *parent, const QString &startDir)
{
    if (seam().isReplaced())
        return seam().call(Kind::Open, startDir);
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("FileDialogs", "打开"), startDir,
                                        QCoreApplication::translate("FileDialogs", kLibraryFilter));
}

QString saveLibrary(QWidget *parent, const QString &suggested)
{
    if (seam().isReplaced())
        return withExtension(seam().call(Kind::Save, suggested));
    return withExtension(QFileDialog::getSaveFileName(parent, QCoreApplication::translate("FileDialogs", "另存为"), suggested,
                                                      QCoreApplication::translate("FileDialogs", kLibraryFilter)));
}

DialogSeam &seam()
{
    static DialogSeam dialogs;
    return dialogs;
}

} // namespace FileDialogs
