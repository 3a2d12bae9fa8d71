// Renders the program's icon into an icon-theme tree for installing:
//   rendericons OUTDIR NAME...
// writes OUTDIR/SxS/NAME.png for every size S of AppIcon, NAME being e.g. "apps/lexicarium".
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>

#include "app/appicon.h"

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: rendericons OUTDIR NAME...\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : AppIcon::kSizes) {
        const QImage image = AppIcon::render(size);
        for (int i = 2; i < argc; ++i) {
            const QString file = QStringLiteral("%1x%1/%2.png").arg(size).arg(QString::fromLocal8Bit(argv[i]));
            if (!out.mkpath(QFileInfo(file).path()) || !image.save(out.filePath(file), "PNG")) {
                std::fprintf(stderr, "rendericons: cannot write %s\n", qPrintable(out.filePath(file)));
                return 1;
            }
        }
    }
    return 0;
}
