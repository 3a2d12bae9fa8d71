// The MIME type as a desktop sees it: our package file compiled by update-mime-database
// into a database of its own, asked through QMimeDatabase in a child process.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/support/libraryfixture.h"

namespace {

// The type name the probe is expected to report for a library; it is compared with the second
// field of each output line.
const QString kLibraryType = QStringLiteral("application/x-lexicarium-library");

// Runs a program to the end and is true only on a normal exit with code 0. On failure stderr is
// appended to the output, so the caller's assertion message shows why.
bool run(const QString &program, const QStringList &arguments, QString *output,
         const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // waitForFinished returns false if the program does not start or takes longer than 60 seconds.
    const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (!ok)
        *output += QString::fromLocal8Bit(process.readAllStandardError());
    return ok;
}

// XDG_DATA_HOME holding a MIME database made from our package file alone.
bool makeDatabase(const QString &dataHome, QString *output)
{
    // update-mime-database compiles the package files under the packages directory of the mime
    // directory it is given. Our file must be copied there first, or the database is built without
    // it.
    const QString mime = dataHome + QStringLiteral("/mime");
    // The && chain stops at the first step that fails, so a failed copy never runs the compiler.
    return QDir().mkpath(mime + QStringLiteral("/packages"))
        && QFile::copy(QStringLiteral(LEXICARIUM_MIME_XML), mime + QStringLiteral("/packages/lexicarium.xml"))
        && run(QStringLiteral(UPDATE_MIME_DATABASE), {mime}, output);
}

// True only if the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Saves a one-entry library at path and returns the file's bytes. If the file cannot be read back
// it returns an empty array, which the caller rejects.
QByteArray libraryBytes(const QString &path)
{
    CWordLib lib;
    lib.Reset();
    addEntry(lib, "welcome", "5welkEm", "\xBB\xB6\xD3\xAD", 3);
    lib.SetPathName(path.toStdString());
    EXPECT_EQ(lib.Save(), 1);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(MimeRecognition, KnowsALibraryByItsContentAndByItsName)
{
    QTemporaryDir dir;
    // The database lives inside the temporary directory and is removed with it.
    const QString dataHome = dir.filePath(QStringLiteral("data"));
    QString output;
    ASSERT_TRUE(makeDatabase(dataHome, &output)) << output.toStdString();

    const QByteArray library = libraryBytes(dir.filePath(QStringLiteral("made.bwl")));
    ASSERT_FALSE(library.isEmpty());
    // Differs from the saved library only in its first six bytes, so telling it apart depends on
    // the start of the file alone.
    QByteArray clearTag = library;
    clearTag.replace(0, 6, "BINARY");
    struct Case { const char *name; QByteArray content; bool isLibrary; };
    // "words" has no extension, so only its content can identify it; notes.bwl and notes.dat have
    // the same text and differ only by name.
    const Case cases[] = {
        {"words.dat", library, true},
        {"words", library, true},
        {"words.bwl", library, true},
        {"notes.bwl", "not a library at all\n", true},   // the name alone is enough
        {"notes.dat", "not a library at all\n", false},
        {"clear.dat", clearTag, false},                  // the tag unscrambled is no library
    };
    // The order of files matches the order of cases, and the check loop relies on it.
    QStringList files;
    for (const Case &c : cases) {
        files << dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeFile(files.last(), c.content)) << c.name;
    }

    // The child reads its database from its environment, so setting XDG_DATA_HOME there makes it
    // see the database built above. This process is left as it was.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    ASSERT_TRUE(run(QStringLiteral(MIME_PROBE), files, &output, env)) << output.toStdString();
    QMap<QString, QStringList> seen;
    // Each line is file, type, icon and generic icon, split on tabs and keyed by the file path, so
    // the order of the lines does not matter. SkipEmptyParts drops the empty piece after the last
    // newline.
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        seen.insert(fields.first(), fields.mid(1));
    }
    for (int i = 0; i < files.size(); ++i) {
        const QStringList found = seen.value(files[i]);
        // A file the probe did not report gives an empty list from value() and fails here, with
        // the whole output shown.
        ASSERT_EQ(found.size(), 3) << cases[i].name << ": " << output.toStdString();
        EXPECT_EQ(found[0] == kLibraryType, cases[i].isLibrary) << cases[i].name << ": " << found[0].toStdString();
        if (cases[i].isLibrary) {
            // Only library cases are checked for icons; the icons of other files come from
            // whatever types the system database gives them.
            EXPECT_EQ(found.mid(1), (QStringList{QStringLiteral("lexicarium"), QStringLiteral("x-office-document")}))
                << cases[i].name;
        }
    }
}

} // namespace
