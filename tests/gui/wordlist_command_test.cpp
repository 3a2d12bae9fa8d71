#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "app/commandactions.h"
#include "app/dialogrunner.h"
#include "app/importreportdlg.h"
#include "app/statuspanes.h"
#include "app/wordlistexportdlg.h"
#include "app/wordlistimportdlg.h"
#include "platform/commandids.h"
#include "platform/filedialogs.h"
#include "support/appfixture.h"
#include "support/treenodes.h"
#include "tree/leftview.h"
#include "grid/lexicariumview.h"

namespace {

std::vector<std::string> words(const CLexicariumDoc *doc)
{
    std::vector<std::string> out;
    for (const CWordItem *item : doc->library().entries())
        out.emplace_back(item->word());
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A library of ten words, w1 to w10, with entry 3 current.
class WordListCommand : public AppFixture
{
protected:
    void SetUp() override
    {
        std::vector<std::string> names;
        for (int i = 1; i <= 10; ++i)
            names.push_back("w" + std::to_string(i));
        start({makeLibrary(QStringLiteral("ten.bwl"), names)});
        ASSERT_TRUE(started);
        frame()->rightPane()->SelectItem(3);
    }

    void trigger(int id) { frame()->commands()->action(id)->trigger(); }

    // Answers the file dialog with path and every word-list dialog with act, then OK.
    void answer(const QString &path, std::function<void(QDialog *)> act)
    {
        m_file.emplace(FileDialogs::seam(), [path](FileDialogs::Kind, const QString &) { return path; });
        m_dialogs.emplace(DialogRunner::seam(), [this, act](QDialog *dialog) {
            shown << dialog->metaObject()->className();
            act(dialog);
            return int(QDialog::Accepted);
        });
    }

    QStringList shown;
    std::optional<FileDialogs::DialogSeam::Scope> m_file;
    std::optional<DialogRunner::RunSeam::Scope> m_dialogs;
};

// The TSV's rows go in after entry 3, in their order, as one change that the tree and the
// status bar follow; the row that cannot be stored is left out and named in the report.
TEST_F(WordListCommand, ImportsATsvAfterTheCurrentEntry)
{
    const QString path = dir.filePath(QStringLiteral("new.tsv"));
    writeFile(path, "单词\t音标\t词义\t课号\nnew1\tbɛd\t苹果\t2\nnew2\t\t\t2\nbad\t\t😀\t2\n");
    QString guess, report;
    answer(path, [&](QDialog *dialog) {
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("guess")))
            guess = label->text();
        if (auto *phonetic = dialog->findChild<QComboBox *>(QStringLiteral("phonetic")))
            EXPECT_EQ(phonetic->currentIndex(), 1);   // symbols, as the file has them
        if (auto *shownReport = dialog->findChild<QPlainTextEdit *>(QStringLiteral("report"))) {
            report = shownReport->toPlainText();
            dialog->findChild<QPushButton *>(QStringLiteral("copyReport"))->click();
        }
    });
    const auto treeBefore = treetest::wordNodes(*frame()->leftPane()->treeModel());

    trigger(ID_FILE_IMPORT_WORDS);

    EXPECT_EQ(shown, (QStringList{QStringLiteral("WordListImportDlg"), QStringLiteral("ImportReportDlg")}));
    EXPECT_EQ(guess, QStringLiteral("读作：UTF-8，TSV，有列名"));
    EXPECT_EQ(words(doc()), (std::vector<std::string>{"w1", "w2", "w3", "new1", "new2", "w4", "w5", "w6", "w7", "w8",
                                                       "w9", "w10"}));
    EXPECT_EQ(doc()->library().entries()[3]->phonetic(), "bed");
    EXPECT_TRUE(doc()->IsModified());
    EXPECT_TRUE(report.contains(QStringLiteral("new.tsv: 已导入 2 个单词，略过 1 行")));
    EXPECT_TRUE(report.contains(QStringLiteral("new.tsv:4:6: 词义：\"😀\" (U+1F600) 无法用 GBK 保存")));
    EXPECT_TRUE(report.contains(QStringLiteral("ɛ→e（1 个单词）")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
    EXPECT_EQ(frame()->statusPanes()->text(StatusPanes::Total), QStringLiteral("总数 12"));
    EXPECT_EQ(treetest::nodeChanges(treeBefore, treetest::wordNodes(*frame()->leftPane()->treeModel())),
              "+'new1', +'new2'");
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
}

// The user may correct the guess: a short GBK text can be valid UTF-8 as well.
TEST_F(WordListCommand, TheChosenEncodingAndColumnsAreUsed)
{
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    writeFile(path, "1,apple,\xC6\xBB\xB9\xFB\n");   // lesson, word, 苹果 in GBK
    answer(path, [](QDialog *dialog) {
        if (!dialog->findChild<QComboBox *>(QStringLiteral("encoding")))
            return;
        dialog->findChild<QComboBox *>(QStringLiteral("encoding"))->setCurrentIndex(4);   // GBK
        dialog->findChild<QComboBox *>(QStringLiteral("column1"))->setCurrentIndex(3);    // lesson
        dialog->findChild<QComboBox *>(QStringLiteral("column2"))->setCurrentIndex(0);    // word
        dialog->findChild<QComboBox *>(QStringLiteral("column3"))->setCurrentIndex(2);    // meaning
    });
    trigger(ID_FILE_IMPORT_WORDS);
    ASSERT_EQ(doc()->library().entries().size(), 11u);
    const CWordItem *item = doc()->library().entries()[3];
    EXPECT_EQ(item->word(), "apple");
    EXPECT_EQ(item->meaning(), "\xC6\xBB\xB9\xFB");
    EXPECT_EQ(item->GetLesson(), 1);
}

// Dropping a word list imports it as the command does; one with nothing to import says so in
// a message box and leaves the library as it was.
TEST_F(WordListCommand, DroppingAWordListImportsIt)
{
    const QString good = dir.filePath(QStringLiteral("more.txt"));
    writeFile(good, "apple\t苹果\npear\n");
    answer(QString(), [](QDialog *) {});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(good)});
    EXPECT_TRUE(frame()->openDropped(&data));
    EXPECT_EQ(words(doc()).size(), 12u);
    EXPECT_EQ(words(doc())[3], "apple");
    EXPECT_EQ(frame()->windowTitle().left(7), QStringLiteral("ten.bwl"));

    const QString bad = dir.filePath(QStringLiteral("bad.csv"));
    writeFile(bad, "word,meaning\n😀,x\n");
    data.setUrls({QUrl::fromLocalFile(bad)});
    EXPECT_FALSE(frame()->openDropped(&data));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("“%1”中没有可以导入的单词，词库没有改变。").arg(bad)))
        << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("bad.csv:2:1: 单词：\"😀\" (U+1F600)")));
    EXPECT_EQ(words(doc()).size(), 12u);
}

// The selected entries go out in library order, as UTF-8 with a byte order mark for
// spreadsheets, transcriptions as symbols; the whole library as TSV without one.
TEST_F(WordListCommand, ExportsTheSelectionOrTheWholeLibrary)
{
    frame()->rightPane()->SelectItem(5);
    const QString selected = dir.filePath(QStringLiteral("selected.csv"));
    answer(selected, [](QDialog *dialog) { dialog->findChild<QRadioButton *>(QStringLiteral("selection"))->setChecked(true); });
    trigger(ID_FILE_EXPORT_WORDS);
    EXPECT_EQ(readFile(selected), QByteArray("\xEF\xBB\xBFword,phonetic,meaning,lesson\nw5,,,1\n"));

    frame()->rightPane()->SelectItem(2);
    const QString whole = dir.filePath(QStringLiteral("whole.tsv"));
    answer(whole, [](QDialog *dialog) {
        dialog->findChild<QRadioButton *>(QStringLiteral("all"))->setChecked(true);
        dialog->findChild<QComboBox *>(QStringLiteral("format"))->setCurrentIndex(1);
        dialog->findChild<QCheckBox *>(QStringLiteral("bom"))->setChecked(false);
    });
    trigger(ID_FILE_EXPORT_WORDS);
    const QByteArray tsv = readFile(whole);
    EXPECT_TRUE(tsv.startsWith("word\tphonetic\tmeaning\tlesson\nw1\t\t\t1\n")) << tsv.left(60).toStdString();
    EXPECT_EQ(tsv.count('\n'), 11);
    EXPECT_TRUE(boxes.texts.isEmpty());
}

} // namespace
