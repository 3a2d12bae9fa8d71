// What `cmake --install` puts beside the program for the desktop: the desktop entry, the
// MIME type and the icons they name.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/appicon.h"
#include "support/mimexml.h"

namespace {

// A key of the [Desktop Entry] group, as written: no locale, no escapes.
QString desktopEntryValue(const QString &path, const QString &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool inGroup = false;
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QString();
}

class InstallTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_prefix = new QTemporaryDir;
        QProcess install;
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(LEXICARIUM_BUILD_DIR),
                       QStringLiteral("--prefix"), s_prefix->path()});
        s_installed = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit
            && install.exitCode() == 0;
        s_log = QString::fromLocal8Bit(install.readAll() + install.readAllStandardError());
    }
    static void TearDownTestSuite() { delete s_prefix; }

    void SetUp() override { ASSERT_TRUE(s_installed) << s_log.toStdString(); }

    static QString share(const QString &path) { return s_prefix->path() + QStringLiteral("/share/") + path; }

    static QString desktopEntry(const QString &key)
    {
        return desktopEntryValue(share(QStringLiteral("applications/lexicarium.desktop")), key);
    }

    static inline QTemporaryDir *s_prefix = nullptr;
    static inline bool s_installed = false;
    static inline QString s_log;
};

// Every size of the icon NAME in the theme's CONTEXT folder, as the program renders it,
// and the drawing itself for the sizes in between.
void expectInTheme(const QString &themeDir, const QString &context, const QString &name)
{
    for (int size : AppIcon::kSizes) {
        const QString png = QStringLiteral("%1/%2x%2/%3/%4.png").arg(themeDir).arg(size).arg(context, name);
        const QImage image(png);
        ASSERT_FALSE(image.isNull()) << png.toStdString();
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                  AppIcon::render(size).convertToFormat(QImage::Format_ARGB32)) << png.toStdString();
    }
    QFile source(QStringLiteral(LEXICARIUM_SOURCE_DIR "/res/icons/lexicarium.svg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile svg(QStringLiteral("%1/scalable/%2/%3.svg").arg(themeDir, context, name));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << svg.fileName().toStdString();
    EXPECT_EQ(svg.readAll(), source.readAll()) << svg.fileName().toStdString();
}

TEST_F(InstallTest, TheDesktopEntryAndTheMimeTypeNameIconsThatAreInstalled)
{
    const QString theme = share(QStringLiteral("icons/hicolor"));
    const QString appIcon = desktopEntry(QStringLiteral("Icon"));
    ASSERT_FALSE(appIcon.isEmpty());
    expectInTheme(theme, QStringLiteral("apps"), appIcon);

    const MimeTypeEntry mime = readMimeXml(share(QStringLiteral("mime/packages/lexicarium-mime.xml")));
    EXPECT_EQ(mime.icon, appIcon);
    // A desktop that reads no <icon> from the system's database looks for a name made from
    // the type.
    expectInTheme(theme, QStringLiteral("mimetypes"), QString(mime.type).replace(QLatin1Char('/'), QLatin1Char('-')));
}

TEST_F(InstallTest, TheDesktopEntryOpensTheMimeTypeWithTheInstalledProgram)
{
    const QString program = desktopEntry(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    ASSERT_FALSE(program.isEmpty());
    EXPECT_TRUE(QFileInfo(s_prefix->filePath(QStringLiteral("bin/") + program)).isExecutable())
        << program.toStdString();
    const MimeTypeEntry mime = readMimeXml(share(QStringLiteral("mime/packages/lexicarium-mime.xml")));
    EXPECT_EQ(desktopEntry(QStringLiteral("MimeType")), mime.type + QLatin1Char(';'));
}

} // namespace
