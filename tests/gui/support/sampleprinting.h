#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// Prints the sample library to pdf with the program itself, as from a terminal, with no
// display and with its settings kept under configHome (never the user's own).
inline ::testing::AssertionResult printSampleToPdf(const QString &configHome, const QString &pdf,
                                                   const QStringList &extraArguments = {})
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LEXICARIUM_EXECUTABLE), QStringList{QStringLiteral("--print-pdf"), pdf} +
                                                             extraArguments +
                                                             QStringList{QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    if (!program.waitForFinished(60000))
        return ::testing::AssertionFailure() << "the program did not finish printing";
    if (program.exitCode() != 0)
        return ::testing::AssertionFailure() << program.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// The text of a PDF as pdftotext lays it out.
inline QString pdfLayoutText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}
