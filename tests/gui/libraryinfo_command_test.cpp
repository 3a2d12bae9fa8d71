/*
 * Tests the library-info command from start to finish. The parameterized fixture starts the app on
 * a saved library, sets the header's name and password, and may make the tree the active pane. It
 * then triggers the command while a ModalHandler drives the modal dialog with each case's action.
 * The checks cover the modified flag, the stored name, the tree's root label, how often that label
 * was reported changed, and that the fixture collected no box texts. Two more tests check the
 * entry count the dialog shows and that an accepted header survives a save and a reopen.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/commandactions.h"
#include "app/libinfodlg.h"
#include "platform/commandids.h"
#include "platform/messages.h"
#include "platform/textcodec.h"
#include "support/appfixture.h"
#include "support/modalhandler.h"
#include "tree/leftview.h"
#include "tree/librarytreemodel.h"

namespace {

// Counts the times the tree's root label changes.
class RootRelabels : public QObject
{
public:
    explicit RootRelabels(LibraryTreeModel *model)
    {
        connect(model, &QAbstractItemModel::dataChanged, this, [this, model](const QModelIndex &from) {
            // The bool adds 1 only when the change starts at the root index, so changes to group
            // or word rows are not counted.
            count += from == model->rootIndex();
        });
    }
    int count = 0;
};

void setText(QDialog *dialog, const char *name, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
    // Selecting everything first makes the insert replace the field's whole text rather than add
    // to it.
    edit->selectAll();
    edit->insert(text);
}

void clickOk(QDialog *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
}

struct CommandCase
{
    const char *name;
    const char *password;       // of the library before the command
    bool fromTree;              // the tree is the active pane
    std::function<void(QDialog *)> act;
    // The document's IsModified() expected after the dialog closes.
    bool modified;
    // How many times the tree's root label is expected to be reported changed.
    int renames;
    QString nameAfter;          // the library's name in the header afterwards
    QString rootLabel;          // what the tree's root shows afterwards
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.name;
}

class LibraryInfoCommand : public AppFixture, public testing::WithParamInterface<CommandCase>
{
protected:
    // A library named "Animals", saved, so that nothing is modified yet.
    void SetUp() override
    {
        start({makeLibrary(QStringLiteral("animals.bwl"), {"cat", "dog"})});
        ASSERT_TRUE(started);
    }

    void setHeader(const char *name, const char *password)
    {
        CWordLibFileHeader h = doc()->library().header();
        CWordLibFileHeader::SetText(h.m_szName, name);
        CWordLibFileHeader::SetText(h.m_szPassword, password);
        doc()->editor().setHeader(h);
        // Clearing the flag after setHeader means each case starts unmodified, so only the command
        // can set it.
        doc()->SetModifiedFlag(false);
    }

    QString rootLabel() const
    {
        LibraryTreeModel *model = frame()->leftPane()->treeModel();
        return model->data(model->rootIndex()).toString();
    }
};

TEST_P(LibraryInfoCommand, StoresTheHeaderThroughTheEditor)
{
    const CommandCase &c = GetParam();
    setHeader("Animals", c.password);
    // Kept so the word count can be checked afterwards: editing the header must not change it.
    const CWordLibFileHeader before = doc()->library().header();
    if (c.fromTree)
        frame()->commands()->action(ID_NEXT_PANE)->trigger();
    QAction *command = frame()->commands()->action(ID_LIBRARY_INFO);
    ASSERT_TRUE(command->isEnabled());
    // Created after the pane switch and just before the trigger, so only relabels caused by the
    // command are counted.
    RootRelabels renames(frame()->leftPane()->treeModel());
    // Must exist before the trigger, since the modal dialog blocks until the handler's action
    // closes it.
    ModalHandler handler(c.act);
    command->trigger();
    EXPECT_EQ(handler.handledClass(), QStringLiteral("CLibInfoDlg"));
    EXPECT_EQ(doc()->IsModified(), c.modified);
    EXPECT_EQ(renames.count, c.renames);
    EXPECT_EQ(TextCodec::fromGbk(doc()->library().header().m_szName), c.nameAfter);
    EXPECT_EQ(rootLabel(), c.rootLabel);
    EXPECT_EQ(doc()->library().header().m_nWordCount, before.m_nWordCount);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
}

const QString kAnimals = QStringLiteral("Animals");

INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryInfoCommand,
    testing::Values(
        CommandCase{"NewName", "", false, [](QDialog *d) {
                        setText(d, "nameEdit", QStringLiteral("动物"));
                        clickOk(d);
                    }, true, 1, QStringLiteral("动物"), QStringLiteral("动物")},
        CommandCase{"NewNameFromTheTree", "", true, [](QDialog *d) {
                        setText(d, "nameEdit", QStringLiteral("Pets"));
                        clickOk(d);
                    }, true, 1, QStringLiteral("Pets"), QStringLiteral("Pets")},
        // The tree keeps showing the name as it was: only another name is news to it.
        CommandCase{"OnlyTheLetterCase", "", false, [](QDialog *d) {
                        setText(d, "nameEdit", QStringLiteral("ANIMALS"));
                        clickOk(d);
                    }, true, 0, QStringLiteral("ANIMALS"), kAnimals},
        CommandCase{"AcceptedUnchanged", "", false, [](QDialog *d) { clickOk(d); }, true, 0, kAnimals,
                    kAnimals},
        CommandCase{"Cancelled", "", false, [](QDialog *d) {
                        setText(d, "nameEdit", QStringLiteral("Pets"));
                        d->reject();
                    }, false, 0, kAnimals, kAnimals},
        CommandCase{"LockedOk", "pw", false, [](QDialog *d) { clickOk(d); }, false, 0, kAnimals, kAnimals},
        CommandCase{"UnlockedAndRenamed", "pw", false, [](QDialog *d) {
                        setText(d, "passwordEdit", QStringLiteral("pw"));
                        setText(d, "nameEdit", QStringLiteral("Pets"));
                        clickOk(d);
                    }, true, 1, QStringLiteral("Pets"), QStringLiteral("Pets")}),
    [](const testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

class LibraryInfoSave : public AppFixture
{
};

// The dialog counts the entries the library holds now: a new library still unsaved, or
// one edited since it was opened, has a header whose count is out of date.
TEST_F(LibraryInfoSave, ShowsTheNumberOfEntriesInMemory)
{
    struct Case { const char *name; QStringList args; int added; QString shown; };
    // The cases run in order: "opened unchanged" reopens two.bwl, the file written by the case
    // before it.
    const Case cases[] = {
        {"new library", {}, 3, QStringLiteral("3")},
        {"opened and grown", {makeLibrary(QStringLiteral("two.bwl"), {"cat", "dog"})}, 1, QStringLiteral("3")},
        {"opened unchanged", {dir.filePath(QStringLiteral("two.bwl"))}, 0, QStringLiteral("2")},
    };
    for (const Case &c : cases) {
        start(c.args);
        ASSERT_TRUE(started) << c.name;
        // Each trigger adds one entry. For example, the opened two-word file plus one add should
        // show 3.
        for (int i = 0; i < c.added; ++i)
            frame()->commands()->action(ID_WORD_ADD)->trigger();
        QString shown;
        ModalHandler handler([&](QDialog *d) {
            shown = d->findChild<QLabel *>(QStringLiteral("wordCountText"))->text();
            // Rejecting keeps the dialog from changing the library before the next case starts.
            d->reject();
        });
        frame()->commands()->action(ID_LIBRARY_INFO)->trigger();
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

// The accepted header reaches the file: saved and opened again, it reads back as edited.
TEST_F(LibraryInfoSave, EditedHeaderIsSavedWithTheLibrary)
{
    const QString path = makeLibrary(QStringLiteral("saved.bwl"), {"apple"});
    start({path});
    ASSERT_TRUE(started);
    ModalHandler handler([](QDialog *d) {
        setText(d, "nameEdit", QStringLiteral("水果"));
        setText(d, "authorEdit", QStringLiteral("王五"));
        setText(d, "passwordEdit", QStringLiteral("Pw"));
        setText(d, "confirmEdit", QStringLiteral("Pw"));
        clickOk(d);
    });
    frame()->commands()->action(ID_LIBRARY_INFO)->trigger();
    // Saved to its own path and opened again, so the checks below read the header from the file.
    ASSERT_TRUE(doc()->saveDocument(doc()->GetPathName()));
    ASSERT_TRUE(doc()->openDocument(path.toStdString()));
    const CWordLibFileHeader &h = doc()->library().header();
    EXPECT_EQ(TextCodec::fromGbk(h.m_szName), QStringLiteral("水果"));
    EXPECT_EQ(TextCodec::fromGbk(h.m_szAuthor), QStringLiteral("王五"));
    // The password is compared as raw bytes, while the name and author are decoded from GBK first.
    EXPECT_STREQ(h.m_szPassword, "Pw");
    EXPECT_EQ(h.m_nWordCount, 1);
}

} // namespace
