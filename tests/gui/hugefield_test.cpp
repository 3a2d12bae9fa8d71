// A library with a 10 MB field: the grid cell, the tree label and the printed line show the
// start of the text with "…", and what is drawn for them stays short, whatever the field's
// length; the cell editor takes the whole field only when it is edited.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QPainter>
#include <QTest>
#include <QTemporaryDir>

#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "platform/printersettings.h"
#include "print/printjob.h"
#include "print/printoutput.h"
#include "support/gridharness.h"
#include "support/recordingprinter.h"
#include "views/celledit.h"
#include "views/librarytreemodel.h"

namespace {

using namespace gridtest;

constexpr size_t kHuge = 10 * 1024 * 1024;
const QChar kEllipsis(0x2026);

// "ab" then "c" up to 10 MB; the meaning is Chinese: 词义 (GBK B4 CA D2 E5) again and again.
std::string hugeWord()
{
    std::string word(kHuge, 'c');
    word[0] = 'a';
    word[1] = 'b';
    return word;
}

std::string hugeMeaning()
{
    std::string meaning;
    meaning.reserve(kHuge);
    while (meaning.size() < kHuge)
        meaning += "\xB4\xCA\xD2\xE5";
    return meaning;
}

// The texts of the recorded calls, without the rest of each line.
QStringList drawnTexts(const QStringList &calls)
{
    QStringList texts;
    for (const QString &call : calls) {
        if (!call.startsWith(QLatin1String("text ")))
            continue;
        const qsizetype quote = call.indexOf(QLatin1Char('\''));
        texts << call.mid(quote + 1, call.size() - quote - 2);
    }
    return texts;
}

// Every drawn text is short, and each of the huge fields named shows as its start and "…".
void expectStartsShown(const QStringList &texts, qsizetype bound, const QStringList &starts)
{
    for (const QString &text : texts)
        EXPECT_LE(text.size(), bound) << text.left(40).toStdString();
    for (const QString &start : starts) {
        const bool shown = std::any_of(texts.begin(), texts.end(), [&](const QString &text) {
            return text.startsWith(start) && text.endsWith(kEllipsis);
        });
        EXPECT_TRUE(shown) << start.toStdString() << "… was not drawn";
    }
}

const QStringList kBothStarts = {QStringLiteral("abccc"), QStringLiteral("词义词义")};

class HugeField : public ::testing::Test
{
protected:
    void SetUp() override { g.open({{hugeWord(), "", hugeMeaning(), 3}, {"next", "", "", 1}}); }

    QStringList paintedTexts()
    {
        RecordingDevice screen(*g.viewport());
        g.viewport()->render(&screen);
        return drawnTexts(screen.calls());
    }

    GridHarness g;
};

TEST_F(HugeField, TheGridDrawsOnlyWhatFitsTheCells)
{
    expectStartsShown(paintedTexts(), 600, kBothStarts);
}

TEST_F(HugeField, TheTreeLabelIsTheWordsStart)
{
    LibraryTreeModel tree;
    tree.build("lib", g.doc.library().entries());
    const QModelIndex a = tree.index(0, 0, tree.groupIndex(0));
    const QString label = tree.data(a).toString();
    EXPECT_TRUE(label.startsWith(QLatin1String("abccc")));
    EXPECT_TRUE(label.endsWith(kEllipsis));
    EXPECT_LE(label.size(), 300);
}

TEST_F(HugeField, TheEditorTakesTheWholeFieldOnlyWhenItIsEdited)
{
    g.clickCell(1, 3);
    ASSERT_FALSE(g.editor()->isHidden());
    EXPECT_TRUE(g.editor()->isShowingStart());
    EXPECT_LE(g.editor()->text().size(), 600);
    EXPECT_TRUE(g.editor()->text().endsWith(kEllipsis));

    // Moving on without an edit leaves the field as it was.
    g.run("key Return");
    EXPECT_EQ(g.item(1)->meaning(), hugeMeaning());
    EXPECT_FALSE(g.doc.IsModified());

    // Typing takes the whole field, but the line edit holds only the part being edited.
    g.clickCell(1, 3);
    g.focusEditor();
    g.run("key End; type x");
    EXPECT_FALSE(g.editor()->isShowingStart());
    EXPECT_EQ(g.editor()->wholeText().size(), qsizetype(kHuge / 2 + 1));
    EXPECT_LE(g.editor()->text().size(), CCellEdit::kPartCharacters + 1);
    EXPECT_TRUE(g.editor()->text().endsWith(QStringLiteral("词义x"))) << g.editor()->text().right(5).toStdString();
    // Home brings the start into the part.
    g.run("key Home; type y; key Left; key Left");
    EXPECT_EQ(g.editor()->wholeCursorPosition(), 0);
    g.run("key Return");
    EXPECT_EQ(g.item(1)->meaning(), "y" + hugeMeaning() + "x");
    EXPECT_TRUE(g.doc.IsModified());
    EXPECT_FALSE(paintedTexts().filter(QStringLiteral("词义词义")).isEmpty());
}

TEST_F(HugeField, SavesAndPrintsTheStartOfTheField)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("huge.bwl")).toStdString();
    ASSERT_TRUE(g.doc.OnSaveDocument(path));
    CLexicariumDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.library().entries().at(0)->word(), hugeWord());

    // The word fills its bounded number of continuation lines, the last ending in "…";
    // without it, the meaning does.
    PrintSettings settings = g.print->printSettings();
    for (const bool withWord : {true, false}) {
        settings.m_bPrintWord = withWord;
        RecordingPrinter printer(PrinterSettings::printer());
        PrintJob job(settings, g.doc.library(), PrintOutput::programTexts());
        ASSERT_TRUE(PrintOutput::print(printer, job));
        const QStringList texts = drawnTexts(printer.calls());
        const QString start = kBothStarts[withWord ? 0 : 1];
        for (const QString &text : texts)
            EXPECT_LE(text.size(), 6000) << text.left(40).toStdString();
        const auto first = std::find_if(texts.begin(), texts.end(), [&](const QString &t) { return t.startsWith(start); });
        ASSERT_NE(first, texts.end()) << start.toStdString() << " was not drawn";
        const auto pieces = std::count_if(first, texts.end(), [](const QString &t) { return t.size() > 40; });
        EXPECT_GE(pieces, 2);
        EXPECT_LE(pieces, 2 * LineFlow::kMostLinesPerField);   // the word's and the meaning's lines
        const auto cut = std::find_if(first, texts.end(), [&](const QString &t) { return t.endsWith(kEllipsis); });
        EXPECT_NE(cut, texts.end()) << "the field's last line does not end in …";
    }

    const QString pdf = dir.filePath(QStringLiteral("huge.pdf"));
    QString error;
    ASSERT_TRUE(PrintOutput::printToPdf(pdf, g.print->printSettings(), g.doc.library(), &error))
        << error.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"huge.bwl", "huge.pdf"}));
}

} // namespace
