// The Debian package that `cpack -G DEB` makes, unpacked into a root of its own: what it
// declares, what it holds, and that the programs in it run.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/appicon.h"
#include "support/mimexml.h"

namespace {

// PACKAGE_DIR comes from the build, and the package and its unpacked root are both found under it.
const QString kPackageDir = QStringLiteral(PACKAGE_DIR);
const QString kDeb = kPackageDir + QStringLiteral("/lexicarium.deb");
const QString kRoot = kPackageDir + QStringLiteral("/root");

QString inRoot(const QString &path)
{
    return kRoot + QLatin1Char('/') + path;
}

// status stays -1 unless the process finished normally, so a crash or a timeout never looks like
// exit code 0.
struct Outcome
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to 120000 ms, two minutes. Output is read even after a timeout, so what the program
// printed can still be shown in a failure message.
Outcome run(const QString &program, const QStringList &args,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    Outcome result;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// dpkg-deb -f prints only the named control field; trimming removes the newline after it.
QString controlField(const char *field)
{
    return QString::fromUtf8(run(QStringLiteral(DPKG_DEB), {QStringLiteral("-f"), kDeb, QLatin1String(field)}).out)
        .trimmed();
}

// A file that is missing or unreadable gives the same empty result as an empty file, so callers
// check for emptiness where that matters.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString gunzipped(const QString &path)
{
    // gzip -dc writes the unpacked text to standard output, where run collects it.
    return QString::fromUtf8(run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}).out);
}

TEST(DebianPackage, DeclaresItselfAndTheLibrariesItNeeds)
{
    EXPECT_EQ(controlField("Package"), QStringLiteral("lexicarium"));
    EXPECT_EQ(controlField("Version"), QStringLiteral(PACKAGE_VERSION));
    // The package must be built for the architecture dpkg reports on the host.
    EXPECT_EQ(controlField("Architecture"),
              QString::fromUtf8(run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out).trimmed());
    EXPECT_FALSE(controlField("Maintainer").isEmpty());
    EXPECT_FALSE(controlField("Description").isEmpty());
    // Found by dpkg-shlibdeps in the two programs, with versions.
    const QString depends = controlField("Depends");
    // libc6 and libstdc++6 must carry a minimum version; the Qt libraries only need to be named.
    for (const char *library : {"libc6 (>=", "libstdc++6 (>=", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                                "libqt6printsupport6", "libqt6svg6"})
        EXPECT_TRUE(depends.contains(QLatin1String(library))) << library << " in " << depends.toStdString();
}

TEST(DebianPackage, HoldsTheProgramsAndEverythingTheDesktopNeeds)
{
    for (const char *program : {"usr/bin/lexicarium", "usr/bin/bwl"})
        EXPECT_TRUE(QFileInfo(inRoot(QLatin1String(program))).isExecutable()) << program;
    const QString source = QStringLiteral(LEXICARIUM_SOURCE_DIR "/res/");
    const struct { const char *installed; const char *from; } copies[] = {
        {"usr/share/applications/lexicarium.desktop", "lexicarium.desktop"},
        {"usr/share/mime/packages/lexicarium-mime.xml", "lexicarium-mime.xml"},
        {"usr/share/metainfo/org.example.lexicarium.metainfo.xml", "org.example.lexicarium.metainfo.xml"},
        {"usr/share/icons/hicolor/scalable/apps/lexicarium.svg", "icons/lexicarium.svg"},
    };
    for (const auto &c : copies) {
        const QByteArray installed = readFile(inRoot(QLatin1String(c.installed)));
        EXPECT_FALSE(installed.isEmpty()) << c.installed;
        // Each installed desktop file, MIME description, metainfo and icon must match its source
        // in res byte for byte.
        EXPECT_EQ(installed, readFile(source + QLatin1String(c.from))) << c.installed;
    }
    const MimeTypeEntry mime = readMimeXml(inRoot(QStringLiteral("usr/share/mime/packages/lexicarium-mime.xml")));
    // The installed MIME description must define magic, so files can be recognised by their
    // content as well as their name.
    EXPECT_FALSE(mime.magic.isEmpty());
    for (int size : AppIcon::kSizes) {
        for (const QString &icon : {QStringLiteral("apps/lexicarium"),
                                    QStringLiteral("mimetypes/application-x-lexicarium-library")}) {
            // For a size of 48, for example, this gives
            // usr/share/icons/hicolor/48x48/apps/lexicarium.png.
            const QString png = inRoot(QStringLiteral("usr/share/icons/hicolor/%1x%1/%2.png").arg(size).arg(icon));
            EXPECT_TRUE(QFileInfo::exists(png)) << png.toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo::exists(inRoot(QStringLiteral("usr/share/lexicarium/sample.bwl"))));
}

TEST(DebianPackage, TheDesktopEntryAndTheMetainfoPassTheirValidators)
{
    const Outcome desktop = run(QStringLiteral(DESKTOP_FILE_VALIDATE),
                            {inRoot(QStringLiteral("usr/share/applications/lexicarium.desktop"))});
    EXPECT_EQ(desktop.status, 0) << desktop.out.constData() << desktop.err.constData();
    // The desktop entry must produce no output at all, so warnings fail as errors do; for the
    // metainfo only the exit status is checked.
    EXPECT_EQ(desktop.out + desktop.err, QByteArray());
    // --no-net keeps the validation from using the network.
    const Outcome metainfo = run(QStringLiteral(APPSTREAMCLI),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              inRoot(QStringLiteral("usr/share/metainfo/org.example.lexicarium.metainfo.xml"))});
    EXPECT_EQ(metainfo.status, 0) << metainfo.out.constData() << metainfo.err.constData();
}

// The metainfo names the entry it describes and shows the program in a screenshot.
TEST(DebianPackage, TheMetainfoLaunchesTheEntryAndShowsAScreenshot)
{
    const QString xml = QString::fromUtf8(readFile(inRoot(QStringLiteral("usr/share/metainfo/org.example.lexicarium.metainfo.xml"))));
    EXPECT_TRUE(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">lexicarium.desktop</launchable>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<screenshot type=\"default\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<description>")));
}

TEST(DebianPackage, ManualPagesDescribeBothPrograms)
{
    for (const char *page : {"lexicarium", "bwl"}) {
        const QString text = gunzipped(inRoot(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(QLatin1String(page))));
        ASSERT_FALSE(text.isEmpty()) << page;
        // Each page starts with .TH, the program name in capitals and section 1, for example ".TH
        // BWL 1 ".
        EXPECT_TRUE(text.startsWith(QStringLiteral(".TH %1 1 ").arg(QString::fromLatin1(page).toUpper()))) << page;
        for (const char *section : {".SH NAME", ".SH SYNOPSIS", ".SH OPTIONS", ".SH EXIT STATUS", ".SH FILES",
                                    ".SH EXAMPLES"})
            EXPECT_TRUE(text.contains(QLatin1String(section))) << page << ": " << section;
    }
}

// The programs as unpacked, with no display: nothing of the build tree is used.
TEST(DebianPackage, TheUnpackedProgramsRun)
{
    QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a display variable or a forced platform the programs must run headless on their own,
    // and without LD_LIBRARY_PATH they load only the libraries the system provides.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_LIBRARY_PATH"})
        environment.remove(QLatin1String(name));
    // The printed library would otherwise join the recent files of whoever runs the tests.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.path());

    const Outcome help = run(inRoot(QStringLiteral("usr/bin/bwl")), {QStringLiteral("--help")}, environment);
    EXPECT_EQ(help.status, 0) << help.err.constData();
    // bwl must exit 0 on --help, and its output must start with the usage line.
    EXPECT_TRUE(help.out.startsWith("Usage: bwl COMMAND")) << help.out.constData();

    const QString pdf = scratch.filePath(QStringLiteral("sample.pdf"));
    const Outcome print = run(inRoot(QStringLiteral("usr/bin/lexicarium")),
                          {QStringLiteral("--print-pdf"), pdf, inRoot(QStringLiteral("usr/share/lexicarium/sample.bwl"))},
                          environment);
    EXPECT_EQ(print.status, 0) << print.err.constData();
    const QByteArray written = readFile(pdf);
    // A PDF starts with "%PDF-" and ends with "%%EOF", so both ends of the written file are
    // checked.
    EXPECT_TRUE(written.startsWith("%PDF-")) << written.left(16).constData();
    EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
}

} // namespace
