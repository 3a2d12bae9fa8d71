// Starts the real program as a user would.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment environmentWithout(const QStringList &names)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : names)
        env.remove(name);
    return env;
}

// Starts the program on the offscreen platform with its settings in the test folder.
void startOffscreen(QProcess &program, const QStringList &arguments)
{
    QProcessEnvironment env = environmentWithout({QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")});
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(LEXICARIUM_TEST_TMP));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LEXICARIUM_EXECUTABLE), arguments);
}

// A library that fails to load ends the program; a running one waits for the user.
void expectStillRunning(QProcess &program)
{
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_FALSE(program.waitForFinished(2500)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(5000);
}

// What the kernel shows in /proc: the mask of the signals the process ignores.
bool ignoresSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

TEST(Smoke, StartsOnTheSampleLibraryAndKeepsRunning)
{
    QProcess program;
    startOffscreen(program, {QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    expectStillRunning(program);
}

TEST(Smoke, SaysWhichUnknownSwitchItIgnoresAndOpensTheLibrary)
{
    QProcess program;
    startOffscreen(program, {QStringLiteral("/d"), QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    expectStillRunning(program);
    const QByteArray err = program.readAllStandardError();
    EXPECT_TRUE(err.contains("lexicarium: unknown switch \"/d\" ignored\n")) << err.toStdString();
}

// Beyond the file-size limit a save must fail with a message and keep the edits; with
// SIGXFSZ at its default the kernel would end the program instead. The program is started
// with the default, whatever this test process ignores, and must set it aside itself.
TEST(Smoke, IgnoresTheFileSizeSignal)
{
    QProcess program;
    program.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    startOffscreen(program, {QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    ASSERT_TRUE(program.waitForStarted(10000));
    // It does so first thing in main(), once the libraries are loaded: wait until then.
    const QDeadlineTimer deadline(10000);
    bool ignored = false;
    while (!(ignored = ignoresSignal(program.processId(), SIGXFSZ)) && !deadline.hasExpired()
           && program.state() == QProcess::Running)
        QThread::msleep(20);
    EXPECT_TRUE(ignored) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(5000);
}

TEST(Smoke, WithoutADisplayItSaysSoAndFails)
{
    QProcess program;
    program.setProcessEnvironment(environmentWithout(
        {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")}));
    program.start(QStringLiteral(LEXICARIUM_EXECUTABLE), {QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardError().contains("no graphical display"));
}

} // namespace
