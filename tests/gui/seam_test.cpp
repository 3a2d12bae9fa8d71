// The seams where tests answer instead of a person: the mechanism, and the program's three.
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "platform/seam.h"
#include "platform/shell.h"

namespace {

TEST(Seam, CallsTheReplacementWithTheArgumentsUntilCleared)
{
    // A seam is typed by the function it stands for, here a QString from a text and a count, and
    // call forwards both arguments, as 词 repeated 3 times shows.
    Seam<QString(const QString &, int)> seam;
    EXPECT_FALSE(seam.isReplaced());
    seam.set([](const QString &text, int times) { return text.repeated(times); });
    ASSERT_TRUE(seam.isReplaced());
    EXPECT_EQ(seam.call(QStringLiteral("词"), 3), QStringLiteral("词词词"));
    seam.clear();
    EXPECT_FALSE(seam.isReplaced());
    seam.set([](const QString &text, int) { return text; });
    // Setting an empty function counts as clearing: the seam reports unreplaced even though a
    // replacement was set just before.
    seam.set(nullptr);
    EXPECT_FALSE(seam.isReplaced());
}

TEST(Seam, ScopesPutBackWhatWasThereBefore)
{
    Seam<int()> seam;
    {
        // A scope over an unreplaced seam leaves it unreplaced again when it ends, not holding the
        // scope's function.
        const Seam<int()>::Scope alone(seam, [] { return 1; });
        EXPECT_EQ(seam.call(), 1);
    }
    EXPECT_FALSE(seam.isReplaced());

    seam.set([] { return 1; });
    {
        const Seam<int()>::Scope outer(seam, [] { return 2; });
        EXPECT_EQ(seam.call(), 2);
        {
            // Scopes nest like a stack: each restores the function that was current when it began,
            // so leaving inner gives 2 and leaving outer gives the 1 that was set directly.
            const Seam<int()>::Scope inner(seam, [] { return 3; });
            EXPECT_EQ(seam.call(), 3);
        }
        EXPECT_EQ(seam.call(), 2);
    }
    EXPECT_EQ(seam.call(), 1);
}

TEST(ProgramSeams, MessageBoxGivesTheReplacementsAnswer)
{
    QString seenText;
    QMessageBox::StandardButtons seenButtons;
    {
        const MessageBox::BoxSeam::Scope boxes(
            MessageBox::seam(), [&](QWidget *, const QString &text, QMessageBox::StandardButtons buttons) {
                seenText = text;
                seenButtons = buttons;
                // Whatever the replacement returns is what MessageBox::show returns, and the text
                // and buttons reach it unchanged.
                return QMessageBox::No;
            });
        EXPECT_EQ(MessageBox::show(nullptr, QStringLiteral("是否保存？"), QMessageBox::Yes | QMessageBox::No),
                  QMessageBox::No);
    }
    EXPECT_EQ(seenText, QStringLiteral("是否保存？"));
    EXPECT_EQ(seenButtons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_FALSE(MessageBox::seam().isReplaced());
}

TEST(ProgramSeams, FileDialogsGiveTheReplacementsPathWithTheLibraryExtensionOnSave)
{
    using FileDialogs::Kind;
    struct Case { Kind kind; QString answer; QString expected; };
    // Save adds .bwl to a path without an extension and keeps one that has an extension; an empty
    // answer stays empty, and Open passes the answer through.
    const Case cases[] = {
        {Kind::Open, QStringLiteral("/lib/words"), QStringLiteral("/lib/words")},
        {Kind::Save, QStringLiteral("/lib/words"), QStringLiteral("/lib/words.bwl")},
        {Kind::Save, QStringLiteral("/lib/words.txt"), QStringLiteral("/lib/words.txt")},
        {Kind::Save, QString(), QString()},
    };
    for (const Case &c : cases) {
        // Starting from the other kind makes the kind check fail unless the replacement really ran
        // with the right one.
        Kind seenKind = c.kind == Kind::Open ? Kind::Save : Kind::Open;
        QString seenStart;
        const FileDialogs::DialogSeam::Scope dialogs(FileDialogs::seam(), [&](Kind kind, const QString &start) {
            seenKind = kind;
            seenStart = start;
            return c.answer;
        });
        const QString start = QStringLiteral("/home/reader");
        const QString path = c.kind == Kind::Open ? FileDialogs::openLibrary(nullptr, start)
                                                  : FileDialogs::saveLibrary(nullptr, start);
        EXPECT_EQ(path, c.expected);
        EXPECT_EQ(seenKind, c.kind);
        EXPECT_EQ(seenStart, start);
    }
    // Each loop pass closes its own scope, so the seam is back to unreplaced after the last.
    EXPECT_FALSE(FileDialogs::seam().isReplaced());
}

TEST(ProgramSeams, ShellHandsTheAddressToTheReplacement)
{
    QList<QUrl> opened;
    {
        const Shell::OpenerSeam::Scope opener(Shell::seam(), [&](const QUrl &url) {
            opened << url;
            return false;
        });
        // Shell::open returns the replacement's answer, here false, after handing it the address.
        EXPECT_FALSE(Shell::open(QUrl(QStringLiteral("https://lexicarium.example.org/"))));
    }
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://lexicarium.example.org/"))});
    EXPECT_FALSE(Shell::seam().isReplaced());
}

} // namespace
