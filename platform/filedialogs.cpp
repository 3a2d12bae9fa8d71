#include "platform/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace FileDialogs {

const char kLibraryFilter[] = "Lexicarium 文件 (*.bwl)";

namespace {

Handler &currentHandler()
{
    static Handler handler;
    return handler;
}

QString withExtension(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".bwl");
}

} // namespace

QString openLibrary(QWidget *parent, const QString &startDir)
{
    if (currentHandler())
        return currentHandler()(Kind::Open, startDir);
    return QFileDialog::getOpenFileName(parent, QStringLiteral("打开"), startDir,
                                        QString::fromUtf8(kLibraryFilter));
}

QString saveLibrary(QWidget *parent, const QString &suggested)
{
    if (currentHandler())
        return withExtension(currentHandler()(Kind::Save, suggested));
    return withExtension(QFileDialog::getSaveFileName(parent, QStringLiteral("另存为"), suggested,
                                                      QString::fromUtf8(kLibraryFilter)));
}

void setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

} // namespace FileDialogs
