#include "platform/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace FileDialogs {

const char kLibraryFilter[] = "Lexicarium 文件 (*.bwl)";

namespace {

QString withExtension(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".bwl");
}

} // namespace

QString openLibrary(QWidget *parent, const QString &startDir)
{
    if (seam().isReplaced())
        return seam().call(Kind::Open, startDir);
    return QFileDialog::getOpenFileName(parent, QStringLiteral("打开"), startDir,
                                        QString::fromUtf8(kLibraryFilter));
}

QString saveLibrary(QWidget *parent, const QString &suggested)
{
    if (seam().isReplaced())
        return withExtension(seam().call(Kind::Save, suggested));
    return withExtension(QFileDialog::getSaveFileName(parent, QStringLiteral("另存为"), suggested,
                                                      QString::fromUtf8(kLibraryFilter)));
}

DialogSeam &seam()
{
    static DialogSeam dialogs;
    return dialogs;
}

} // namespace FileDialogs
