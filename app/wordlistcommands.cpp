/*
 * Runs the word-list import and export commands against the open library and its grid, and shows
 * any failure in a message box. Import reaches importFile from the file dialog or a dropped file.
 * importFile reads a preview for the options dialog, then runImport reads the whole file and
 * inserts every entry at one position under a single named editor operation. Export asks for
 * options and a path, collects all entries or the selected ones in row order, and writes them
 * through QSaveFile. Both commit the cell editor's pending edit before reading the library.
 */
#include "app/wordlistcommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QUrl>

#include "app/dialogrunner.h"
#include "app/importreportdlg.h"
#include "app/importreporttexts.h"
#include "app/wordlistexportdlg.h"
#include "app/wordlistimportdlg.h"
#include "model/feedback.h"
#include "model/lexicariumdoc.h"
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "grid/entryrows.h"
#include "grid/lexicariumview.h"
#include "wordlist/librarycsv.h"

namespace {

// 1 << 20 bytes, so the preview dialog sees at most the first 1 MiB of the file.
constexpr qint64 kPreviewBytes = 1 << 20;
const char kWordListFilter[] = QT_TRANSLATE_NOOP("WordListCommands", "单词表 (*.csv *.tsv *.txt);;所有文件 (*)");

QString chooseFile(QWidget *parent, FileDialogs::Kind kind, const QString &suggested, const QString &filter)
{
    // When the dialog seam is replaced, the replacement gets only the kind and the suggested path;
    // parent and filter are not passed on.
    if (FileDialogs::seam().isReplaced())
        return FileDialogs::seam().call(kind, suggested);
    return kind == FileDialogs::Kind::Open
        ? QFileDialog::getOpenFileName(parent, QCoreApplication::translate("WordListCommands", "导入单词"), suggested, filter)
        : QFileDialog::getSaveFileName(parent, QCoreApplication::translate("WordListCommands", "导出单词"), suggested, filter);
}

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

WordListCommands::WordListCommands(QWidget *parent, CLexicariumDoc *doc, CLexicariumView *grid)
    : m_parent(parent), m_doc(doc), m_grid(grid)
{
}

bool WordListCommands::isWordList(const QString &path)
{
    // Compares only the text after the last dot, ignoring case: "List.TXT" matches, "list.csv.bak"
    // does not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("tsv") || suffix == QLatin1String("txt");
}

QString WordListCommands::droppedWordList(const QMimeData *data)
{
    // A null payload, one without URLs, or URLs that are not local word lists all yield the empty
    // text.
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && isWordList(url.toLocalFile()))
            return url.toLocalFile();
    }
    return QString();
}

void WordListCommands::importWords()
{
    // The open dialog starts in the library's folder when the library has a path, and otherwise in
    // the dialog's default place.
    const QString folder = m_doc->hasPath() ? QFileInfo(QString::fromStdString(m_doc->GetPathName())).absolutePath()
                                            : QString();
    const QString path = chooseFile(m_parent, FileDialogs::Kind::Open, folder, QCoreApplication::translate("WordListCommands", kWordListFilter));
    if (!path.isEmpty())
        importFile(path);
}

bool WordListCommands::importFile(const QString &path)
{
    // Committing first stores any typing in the cell, so the entry count and current row below
    // match the library.
    m_grid->CommitEdit();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox::show(m_parent, QCoreApplication::translate("WordListCommands", "不能打开“%1”：%2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray start = file.read(kPreviewBytes);
    // atEnd after the preview read tells the dialog whether the preview holds the whole file; the
    // file is closed here and opened again by runImport.
    const bool whole = file.atEnd();
    file.close();
    const int count = int(m_doc->library().entries().size());
    const int current = m_grid->currentRow();
    // Rows are 1-based: with 10 entries, current row 4 inserts after the fourth entry, while row 0
    // or a row above 10 appends at the end.
    const QString where = current >= 1 && current <= count
        ? QCoreApplication::translate("WordListCommands", "导入的单词将插入在第 %1 个单词之后。").arg(current)
        : QCoreApplication::translate("WordListCommands", "导入的单词将添加在词库末尾。");
    WordListImportDlg dialog(path, start.toStdString(), whole, where, m_parent);
    if (DialogRunner::exec(&dialog) != QDialog::Accepted)
        return false;
    return runImport(path, dialog.options());
}

// Reads the whole file with the progress in the status bar, then puts every entry in at once,
// so that the import is one step for the library's observers (and for undoing it).
bool WordListCommands::runImport(const QString &path, const WordListImport::Options &options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox::show(m_parent, QCoreApplication::translate("WordListCommands", "不能打开“%1”：%2").arg(path, file.errorString()));
        return false;
    }
    // At least 1, so an empty file cannot cause a division by zero in the progress below.
    const qint64 size = std::max<qint64>(1, file.size());
    const std::string name = QFileInfo(path).fileName().toStdString();
    WordListImport import([&file](char *data, size_t n) { return long(file.read(data, qint64(n))); }, name, options);
    EntryStream::WordList entries;
    ModelFeedback &feedback = m_doc->feedback();
    feedback.beginWait();
    // Each piece is moved into one vector and the callback always returns true, so reading stops
    // only on its own outcome, and nothing reaches the library until reading has ended.
    const WordListImport::Outcome outcome = import.run([&](EntryStream::WordList &piece) {
        for (auto &item : piece)
            entries.push_back(std::move(item));
        // Percent of bytes read over file size, capped at 100: 300 of 1200 bytes shows 25.
        feedback.progress(int(std::min<qint64>(100, qint64(import.bytesRead()) * 100 / size)));
        return true;
    });
    feedback.endWait();

    const QString source = QString::fromStdString(name);
    const QString report = ImportReportTexts::translate(fromStd(import.report().text(name)), source);
    if (outcome != WordListImport::Outcome::Done) {
        const QString why = outcome == WordListImport::Outcome::Refused ? ImportReportTexts::translate(fromStd(import.refusal()), source)
                          : outcome == WordListImport::Outcome::TooLong ? QCoreApplication::translate("WordListCommands", "文件中的一行太长")
                                                                         : file.errorString();
        MessageBox::show(m_parent, QCoreApplication::translate("WordListCommands", "不能导入“%1”：%2\n词库没有改变。").arg(path, why));
        return false;
    }
    if (entries.empty()) {
        MessageBox::show(m_parent, QCoreApplication::translate("WordListCommands", "“%1”中没有可以导入的单词，词库没有改变。\n\n%2").arg(path, report));
        return false;
    }
    const int count = int(m_doc->library().entries().size());
    const int current = m_grid->currentRow();
    // The same rule as the message in importFile: a row in 1..count is the entry to insert after,
    // and count itself means the end.
    const int position = current >= 1 && current <= count ? current : count;
    const int imported = int(entries.size());
    m_grid->ClearSelection(true);
    LibraryEditor::Result result;
    {
        const LibraryEditor::Operation step(m_doc->editor(), StepNames::kImport);
        result = m_doc->editor().insertEntries(position, std::move(entries));
    }
    if (result != LibraryEditor::Result::Changed) {
        MessageBox::show(m_parent, QCoreApplication::translate("WordListCommands", "导入的单词无法保存到词库文件中，词库没有改变。"));
        return false;
    }
    QString summary = QCoreApplication::translate("WordListCommands", "已导入 %1 个单词").arg(imported);
    if (import.report().skipped() > 0)
        summary += QCoreApplication::translate("WordListCommands", "，略过 %1 行（原因见下）").arg(import.report().skipped());
    ImportReportDlg dialog(summary + QCoreApplication::translate("WordListCommands", "。"), report, m_parent);
    DialogRunner::exec(&dialog);
    return true;
}

void WordListCommands::exportWords()
{
    m_grid->CommitEdit();
    // The dialog gets the selection's size to show it and to choose its default.
    WordListExportDlg options(m_grid->selection().size(), m_parent);
    if (DialogRunner::exec(&options) != QDialog::Accepted)
        return;
    const QString extension = options.tabSeparated() ? QStringLiteral("tsv") : QStringLiteral("csv");
    QString suggested = QStringLiteral("words.") + extension;
    if (m_doc->hasPath()) {
        const QFileInfo library(QString::fromStdString(m_doc->GetPathName()));
        // completeBaseName drops only the last suffix: a library "/d/my.lib.dat" exported as TSV
        // suggests "/d/my.lib.tsv".
        suggested = library.absolutePath() + QLatin1Char('/') + library.completeBaseName() + QLatin1Char('.') + extension;
    }
    const QString filter = options.tabSeparated() ? QCoreApplication::translate("WordListCommands", "TSV 文件 (*.tsv *.txt)") : QCoreApplication::translate("WordListCommands", "CSV 文件 (*.csv)");
    const QString path = chooseFile(m_parent, FileDialogs::Kind::Save, suggested, filter);
    if (path.isEmpty())
        return;

    const EntryList all = m_doc->library().entries();
    std::vector<const CWordItem *> items;
    if (options.selectionOnly()) {
        // Rows are taken in ascending order and mapped to entry positions; rows that find no entry
        // give null and are removed below.
        for (const int row : m_grid->selection().ascending())
            items.push_back(all.find(EntryRows::positionOf(row)));
        items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    } else {
        items.assign(all.begin(), all.end());
    }
    std::vector<std::string> warnings;
    std::string text = LibraryCsv::write(items, &warnings, options.phoneticForm(), options.tabSeparated() ? '\t' : ',');
    if (options.byteOrderMark())
        text.insert(0, "\xEF\xBB\xBF");
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit()) {
        MessageBox::show(m_parent, QCoreApplication::translate("WordListCommands", "不能写入“%1”：%2").arg(path, file.errorString()));
        return;
    }
    // The file is already written by now; the warnings only count the places written as U+FFFD, so
    // they are shown as information.
    if (!warnings.empty())
        MessageBox::show(m_parent, QCoreApplication::translate("WordListCommands", "已导出 %1 个单词；其中 %2 处文字含有不是 GBK 的字节，写成了 U+FFFD。")
                                       .arg(items.size()).arg(warnings.size()),
                         QMessageBox::Ok, QMessageBox::Information);
}
