// Prints what QMimeDatabase makes of each file named, one line each:
//   FILE <tab> TYPE <tab> ICON <tab> GENERIC-ICON
// The database is read once per process, from the XDG directories of its environment; the
// tests start this program to see a database of their own.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QMimeDatabase db;
    for (const QString &file : QCoreApplication::arguments().mid(1)) {
        const QMimeType type = db.mimeTypeForFile(file);
        std::printf("%s\t%s\t%s\t%s\n", qPrintable(file), qPrintable(type.name()),
                    qPrintable(type.iconName()), qPrintable(type.genericIconName()));
    }
    return 0;
}
