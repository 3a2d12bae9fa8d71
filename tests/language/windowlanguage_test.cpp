// Every window and dialog of the program, opened as a user opens them, read under the
// language the environment chose: under Chinese no English word, under English no Chinese
// character, beyond the words both languages share.
#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeView>
#include <cerrno>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

#include "app/apptranslations.h"
#include "app/dialogrunner.h"
#include "app/lexicariumapp.h"
#include "app/mainframe.h"
#include "languagecheck.h"
#include "model/feedback.h"
#include "model/lexicariumdoc.h"
#include "platform/commandids.h"
#include "platform/filedialogs.h"
#include "platform/fontdialog.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/modeltexts.h"
#include "platform/textcodec.h"
#include "print/printsettings.h"
#include "showntexts.h"
#include "support/modalhandler.h"

namespace {

bool expectsEnglish()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--expect-english"));
}

class WindowLanguageTest : public ::testing::Test
{
protected:
    // The sample is copied into a temporary directory and made owner-writable, whatever the
    // source's permissions. Settings go to an INI file there, so the user's own settings are
    // neither read nor changed. The window is shown so that visibility checks see its widgets.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString library = dir.filePath(QStringLiteral("sample.bwl"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY), library));
        QFile::setPermissions(library, QFile::ReadOwner | QFile::WriteOwner);
        app = std::make_unique<CLexicariumApp>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        ASSERT_TRUE(app->InitInstance({QStringLiteral("lexicarium"), library}));
        frame = app->mainFrame();
        frame->show();
    }

    void trigger(int id)
    {
        // Actions are found by the object name "command<id>". A missing one fails with its id
        // rather than dereferencing null.
        QAction *action = frame->findChild<QAction *>(QStringLiteral("command%1").arg(id));
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
    }

    // Reads the modal dialog that open() brings up, then closes it.
    void readModal(const QString &name, const std::function<void()> &open)
    {
        // The handler reads each modal dialog while it is open. An empty handledClass afterwards
        // means no modal dialog appeared, and the message names it.
        ModalHandler handler([&](QDialog *dialog) { read(dialog, name); });
        open();
        EXPECT_FALSE(handler.handledClass().isEmpty()) << name.toStdString() << " did not open";
    }

    void read(QWidget *window, const QString &name)
    {
        const QList<ShownText> found = shownTexts(window, name);
        // A window that yields no text means the reading failed, not that the language is right,
        // so it fails too.
        EXPECT_FALSE(found.isEmpty()) << name.toStdString();
        texts += found;
    }

    // Modeless windows are not seen by ModalHandler; they are found among the visible top-level
    // widgets by class name, and the first match is returned.
    QWidget *openTopLevel(const char *className)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->inherits(className))
                return w;
        }
        return nullptr;
    }

    // The library's own texts, the file name and the machine's font families may show in
    // any language.
    LanguageCheck check() const
    {
        // Any installed family may appear in font choices, so all of them are allowed.
        QStringList data = QFontDatabase::families();
        // The faces the page setup starts with, also where another face stands in for them.
        const PrintSettings builtIn = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
        for (const LogFont *font : {&builtIn.m_lfWord, &builtIn.m_lfPhonetic, &builtIn.m_lfText, &builtIn.m_lfHeader,
                                    &builtIn.m_lfFooter}) {
            // The length is bounded by the array, since a name that fills the buffer has no
            // terminating zero. Both GBK and UTF-8 decodings are allowed, because the bytes may be
            // either.
            const QByteArray face(font->lfFaceName, qstrnlen(font->lfFaceName, sizeof font->lfFaceName));
            data << TextCodec::fromGbk(face.constData(), face.size()) << QString::fromUtf8(face);
        }
        const CWordLibFileHeader &header = app->document()->library().header();
        // The library's header texts are shown as the user typed them and are stored in GBK.
        data << TextCodec::fromGbk(header.m_szFormat, qstrnlen(header.m_szFormat, sizeof header.m_szFormat))
             << TextCodec::fromGbk(header.m_szName, qstrnlen(header.m_szName, sizeof header.m_szName))
             << TextCodec::fromGbk(header.m_szCategory, qstrnlen(header.m_szCategory, sizeof header.m_szCategory));
        return LanguageCheck(data);
    }

    // The texts not in the window's language, one a line.
    QString strangers() const
    {
        const LanguageCheck language = check();
        QString out;
        for (const ShownText &t : texts) {
            // Under English a Chinese character marks a stranger; under Chinese an English word
            // does, after allowed words are removed.
            if (expectsEnglish() ? language.hasChinese(t.text) : language.hasEnglish(t.text))
                out += t.where + QStringLiteral(": ") + t.text + QLatin1Char('\n');
        }
        return out;
    }

    // A positive sample: the text must match exactly within a window whose name starts with name,
    // so a test cannot pass merely by reading nothing.
    bool shows(const QString &name, const QString &zh, const QString &en) const
    {
        const QString wanted = expectsEnglish() ? en : zh;
        for (const ShownText &t : texts) {
            if (t.where.startsWith(name) && t.text == wanted)
                return true;
        }
        return false;
    }

    QTemporaryDir dir;
    std::unique_ptr<CLexicariumApp> app;
    CMainFrame *frame = nullptr;
    QList<ShownText> texts;
};

TEST_F(WindowLanguageTest, EnvironmentChoosesTheExpectedLanguage)
{
    const auto wanted = expectsEnglish() ? AppTranslations::Language::English : AppTranslations::Language::Chinese;
    EXPECT_EQ(AppTranslations::languageFor(AppTranslations::messagesLocale()), wanted)
        << AppTranslations::messagesLocale().name().toStdString();
}

TEST_F(WindowLanguageTest, MainWindowMenusToolbarStatusAndTree)
{
    trigger(ID_WORD_ADD);
    read(frame, QStringLiteral("main window"));
    auto *tree = frame->findChild<QTreeView *>();
    ASSERT_NE(tree, nullptr);
    // Group names under the first top-level item of the tree are added by hand, because shownTexts
    // leaves the contents of item views out.
    const QModelIndex root = tree->model()->index(0, 0);
    for (int row = 0; row < tree->model()->rowCount(root); ++row)
        texts << ShownText{QStringLiteral("tree group"), tree->model()->index(row, 0, root).data().toString()};
    EXPECT_TRUE(shows(QStringLiteral("main window"), QStringLiteral("文件(&F)"), QStringLiteral("&File")));
    EXPECT_TRUE(shows(QStringLiteral("main window"), QStringLiteral("打开(&O)...\tCtrl+O"), QStringLiteral("&Open...\tCtrl+O")));
    EXPECT_TRUE(shows(QStringLiteral("main window"), QStringLiteral("就绪"), QStringLiteral("Ready")));
    const QString strange = strangers();
    EXPECT_TRUE(strange.isEmpty()) << strange.toStdString();
}

TEST_F(WindowLanguageTest, ProgramDialogs)
{
    readModal(QStringLiteral("about"), [&] { trigger(ID_APP_ABOUT); });
    readModal(QStringLiteral("library info"), [&] { trigger(ID_LIBRARY_INFO); });
    readModal(QStringLiteral("page setup"), [&] { trigger(ID_FILE_PAGE_SETUP); });
    readModal(QStringLiteral("print preview"), [&] { trigger(ID_FILE_PRINT_PREVIEW); });
    // The find dialogs stay open beside the window.
    for (const auto &[id, className, name] : {std::tuple{ID_FIND_TEXT, "CFindTextDlg", "find text"},
                                              std::tuple{ID_FIND_WORD, "CFindWordDlg", "find word"}}) {
        trigger(id);
        QWidget *dialog = openTopLevel(className);
        ASSERT_NE(dialog, nullptr) << name;
        read(dialog, QString::fromLatin1(name));
        dialog->close();
    }
    trigger(ID_HELP_USAGE);
    QWidget *help = openTopLevel("HelpWindow");
    ASSERT_NE(help, nullptr);
    read(help, QStringLiteral("instructions"));
    // The browser's body is not read by shownTexts, so it is checked here. Under Chinese it must
    // begin with the Chinese title.
    const QString instructions = help->findChild<QTextBrowser *>()->toPlainText();
    if (expectsEnglish())
        EXPECT_FALSE(check().hasChinese(instructions));
    else
        EXPECT_TRUE(instructions.startsWith(QStringLiteral("Lexicarium 使用说明")));
    help->close();
    EXPECT_TRUE(shows(QStringLiteral("about"), QStringLiteral("确定"), QStringLiteral("OK")));
    EXPECT_TRUE(shows(QStringLiteral("library info"), QStringLiteral("词库头信息"), QStringLiteral("Library Header")));
    EXPECT_TRUE(shows(QStringLiteral("find word"), QStringLiteral("查找单词"), QStringLiteral("Find Word")));
    EXPECT_TRUE(shows(QStringLiteral("page setup"), QStringLiteral("恢复默认"), QStringLiteral("Restore Defaults")));
    EXPECT_TRUE(shows(QStringLiteral("page setup"), QStringLiteral("打印课号"), QStringLiteral("Print lesson")));
    EXPECT_TRUE(shows(QStringLiteral("print preview"), QStringLiteral("下一页(&N)"), QStringLiteral("&Next Page")));
    EXPECT_TRUE(shows(QStringLiteral("find text"), QStringLiteral("查找内容："), QStringLiteral("Find what:")));
    const QString strange = strangers();
    EXPECT_TRUE(strange.isEmpty()) << strange.toStdString();
}

TEST_F(WindowLanguageTest, ImportAndExportDialogs)
{
    const QString csv = dir.filePath(QStringLiteral("words.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("word,meaning\nhello,\xE4\xBD\xA0\xE5\xA5\xBD\n");
    file.close();
    // The same CSV is chosen for every file dialog, both the import's and the export's.
    const FileDialogs::DialogSeam::Scope chosen(FileDialogs::seam(), [&](FileDialogs::Kind, const QString &) { return csv; });
    QStringList seen;
    const DialogRunner::RunSeam::Scope runner(DialogRunner::seam(), [&](QDialog *dialog) {
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        seen << name;
        read(dialog, name);
        // Only the import dialog is accepted. The report that follows and the export dialog are
        // rejected, as the expected sequence of seen dialogs shows.
        return name == QLatin1String("WordListImportDlg") ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    trigger(ID_FILE_IMPORT_WORDS);
    trigger(ID_FILE_EXPORT_WORDS);
    EXPECT_EQ(seen, QStringList({QStringLiteral("WordListImportDlg"), QStringLiteral("ImportReportDlg"),
                                 QStringLiteral("WordListExportDlg")}));
    EXPECT_TRUE(shows(QStringLiteral("WordListImportDlg"), QStringLiteral("第一行是列名"),
                      QStringLiteral("The first row holds column names")));
    EXPECT_TRUE(shows(QStringLiteral("ImportReportDlg"), QStringLiteral("复制报告"), QStringLiteral("Copy Report")));
    EXPECT_TRUE(shows(QStringLiteral("WordListExportDlg"), QStringLiteral("全部单词"), QStringLiteral("All words")));
    const QString strange = strangers();
    EXPECT_TRUE(strange.isEmpty()) << strange.toStdString();
}

// Qt's own dialogs, which speak the window's language through Qt's translations.
TEST_F(WindowLanguageTest, StandardDialogs)
{
    readModal(QStringLiteral("open"), [&] { trigger(ID_FILE_OPEN); });
    readModal(QStringLiteral("print"), [&] { trigger(ID_FILE_PRINT); });
    readModal(QStringLiteral("print setup"), [&] { trigger(ID_FILE_PRINT_SETUP); });
    readModal(QStringLiteral("font"), [&] { FontDialog::choose(frame, QFont(QStringLiteral("Noto Sans"), 12)); });
    EXPECT_TRUE(shows(QStringLiteral("open"), QStringLiteral("Lexicarium 文件 (*.bwl)"), QStringLiteral("Lexicarium files (*.bwl)")));
    EXPECT_TRUE(shows(QStringLiteral("print"), QStringLiteral("取消"), QStringLiteral("Cancel")));
    const QString strange = strangers();
    EXPECT_TRUE(strange.isEmpty()) << strange.toStdString();
}

TEST_F(WindowLanguageTest, MessageBoxes)
{
    readModal(QStringLiteral("message"), [&] {
        MessageBox::show(frame, ModelTexts::translate(fileErrorMessage("/nowhere/words.bwl", ENOENT)));
    });
    // With the document marked modified, New must ask whether to save, which brings up the
    // question box.
    app->document()->SetModifiedFlag(true);
    readModal(QStringLiteral("save question"), [&] { trigger(ID_FILE_NEW); });
    EXPECT_TRUE(shows(QStringLiteral("message"), QStringLiteral("确定"), QStringLiteral("OK")));
    EXPECT_TRUE(shows(QStringLiteral("save question"), QStringLiteral("是(&Y)"), QStringLiteral("&Yes")));
    EXPECT_TRUE(shows(QStringLiteral("save question"), QStringLiteral("是否保存对“sample.bwl”的更改？"),
                      QStringLiteral("Save the changes to “sample.bwl”?")));
    const QString strange = strangers();
    EXPECT_TRUE(strange.isEmpty()) << strange.toStdString();
}

// A word list with rows the reader leaves out, and one it refuses whole: the report and the
// refusal in the window's language, with the file's places and numbers kept.
TEST_F(WindowLanguageTest, ImportReportAndRefusal)
{
    const QString csv = dir.filePath(QStringLiteral("bad words.csv"));
    const QString utf16 = dir.filePath(QStringLiteral("wide.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("word,meaning,lesson\nhello,\xE4\xBD\xA0\xE5\xA5\xBD,1\nrare,\xF0\xA1\xA5\xA7,2\n,no word,3\n"
               "lesson,bad lesson,99999\nquote,say \"hi\",4\n");
    file.close();
    QFile wide(utf16);
    ASSERT_TRUE(wide.open(QIODevice::WriteOnly));
    // The wide file is UTF-16LE without a byte order mark: "word,m\na,b\n" is 11 characters, or 22
    // bytes. The explicit length is needed because the literal holds zero bytes.
    wide.write(QByteArray("w\0o\0r\0d\0,\0m\0\n\0a\0,\0b\0\n\0", 22));
    wide.close();
    QString chosen = csv;
    // chosen is captured by reference, so changing it between the two triggers makes the second
    // import read the wide file.
    const FileDialogs::DialogSeam::Scope chooser(FileDialogs::seam(), [&](FileDialogs::Kind, const QString &) { return chosen; });
    QString report;
    const DialogRunner::RunSeam::Scope runner(DialogRunner::seam(), [&](QDialog *dialog) {
        if (auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("report")))
            report = text->toPlainText();
        return int(QDialog::Accepted);
    });
    QStringList boxes;
    // Message boxes are answered OK and their texts kept. Only the refusal of the wide file is
    // expected to produce one; the first import shows its report in a dialog instead.
    const MessageBox::BoxSeam::Scope box(MessageBox::seam(), [&](QWidget *, const QString &text, QMessageBox::StandardButtons) {
        boxes << text;
        return QMessageBox::Ok;
    });
    trigger(ID_FILE_IMPORT_WORDS);
    chosen = utf16;
    trigger(ID_FILE_IMPORT_WORDS);
    ASSERT_FALSE(report.isEmpty());
    ASSERT_EQ(boxes.size(), 1);
    // Rows 3 to 6 of the CSV are each left out: the character GBK cannot hold, the empty word,
    // lesson 99999 and the quoted "hi". Row 2 is imported and is not named.
    for (const QString &place : {QStringLiteral("bad words.csv:3:"), QStringLiteral("bad words.csv:4:"),
                                 QStringLiteral("bad words.csv:5:"), QStringLiteral("bad words.csv:6:")})
        EXPECT_TRUE(report.contains(place)) << place.toStdString() << "\n" << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("99999"))) << report.toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("wide.csv:"))) << boxes[0].toStdString();
    if (expectsEnglish()) {
        // The four rows checked above make the English count "4 rows left out".
        EXPECT_TRUE(report.contains(QStringLiteral("4 rows left out"))) << report.toStdString();
        return;
    }
    // The file name, the quoted "hi" from the file and the temporary directory's path may appear
    // as they are; the refusal can name the full path.
    const LanguageCheck language({QStringLiteral("bad words.csv"), QStringLiteral("hi"), dir.path()});
    for (const QString &text : {report, boxes[0]})
        EXPECT_FALSE(language.hasEnglish(text)) << text.toStdString();
}

} // namespace
