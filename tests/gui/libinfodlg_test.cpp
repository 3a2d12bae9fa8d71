/*
 * Drives the word-library information dialog through its visible controls, the way a user would,
 * and checks what it shows and the header it hands back. Each test opens a dialog on a header
 * built in memory, types into line edits found by object name, and clicks OK. A recorder gathers
 * the message boxes the dialog raises. Two parameterized tables cover unlocking a stored password
 * character by character and the outcomes of OK. Plain tests cover the initial display, field byte
 * limits, focus after a refusal and the bytes written back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/libinfodlg.h"
#include "platform/textcodec.h"
#include "support/boxrecorder.h"

namespace {

// Gives the header's byte form of a UTF-8 literal, the same form the dialog's accepted header is
// compared against below.
std::string gbk(const char *utf8)
{
    return TextCodec::programText(utf8);
}

// A default header whose only change is the stored password; an empty password gives a library
// that opens unlocked.
CWordLibFileHeader headerWithPassword(const std::string &password)
{
    CWordLibFileHeader h;
    h.SetDefaults();
    CWordLibFileHeader::SetText(h.m_szPassword, password);
    return h;
}

// The dialog, shown as the user sees it, and its controls by name. The cases of the
// tables below act on it through these helpers.
class LibInfoDlgTest : public testing::Test
{
public:
    // Assigning the pointer destroys any dialog opened earlier in the same test. Showing is needed
    // because the cases check visibility and focus, which a hidden widget does not have.
    void open(const CWordLibFileHeader &header, int entryCount = 0)
    {
        dlg = std::make_unique<CLibInfoDlg>(header, entryCount);
        dlg->show();
    }

    QLineEdit *edit(const char *name) const { return dlg->findChild<QLineEdit *>(QLatin1String(name)); }
    // Some values are shown in QLabels and others in QLineEdits, so a label of that name wins and
    // otherwise the line edit's text is returned.
    QString text(const char *name) const
    {
        if (auto *label = dlg->findChild<QLabel *>(QLatin1String(name)))
            return label->text();
        return edit(name)->text();
    }
    QString passwordCaption() const
    {
        return dlg->findChild<QGroupBox *>(QStringLiteral("passwordGroup"))->title();
    }
    // One key at a time; what no key types arrives as an input method's text.
    void type(const char *name, const QString &keys)
    {
        for (QChar c : keys) {
            // keyClick takes a Latin-1 char, so only ASCII goes as a key; "汉a" sends an
            // input-method commit for 汉 and then a key click for a.
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit(name), c.toLatin1());
            } else {
                QInputMethodEvent event;
                event.setCommitString(QString(c));
                QApplication::sendEvent(edit(name), &event);
            }
        }
    }
    // Empties the field by selecting all and pressing Delete, so the removal reaches the dialog as
    // a key press rather than a programmatic setText, then types the new text; an empty string
    // leaves the field empty.
    void replace(const char *name, const QString &keys)
    {
        edit(name)->selectAll();
        QTest::keyClick(edit(name), Qt::Key_Delete);
        type(name, keys);
    }
    void clickOk() { QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton); }

    // Which of the controls that a password guards take input.
    QString enabledGuarded() const
    {
        // Names are collected in this fixed order, so the result equals kAllGuarded when every
        // guarded edit is enabled and is empty when none is.
        QStringList names;
        for (const char *name : {"confirmEdit", "categoryEdit", "nameEdit", "authorEdit", "emailEdit",
                                 "websiteEdit"}) {
            if (edit(name)->isEnabled())
                names << QLatin1String(name);
        }
        return names.join(QLatin1Char(' '));
    }

    const QString kAllGuarded = QStringLiteral("confirmEdit categoryEdit nameEdit authorEdit emailEdit websiteEdit");
    // Its texts list gathers the message-box texts shown during a test; the cases compare it with
    // the single expected message or with an empty list.
    BoxRecorder boxes;
    // Declared after boxes, so the dialog is destroyed before the recorder.
    std::unique_ptr<CLibInfoDlg> dlg;
};

TEST_F(LibInfoDlgTest, NewLibraryShowsTheDefaultsReadyForAPassword)
{
    CWordLibFileHeader header;
    header.SetDefaults();
    open(header);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("词库信息编辑"));
    EXPECT_EQ(passwordCaption(), QStringLiteral("口令设置"));
    EXPECT_EQ(text("formatText"), QStringLiteral("BINARY"));
    EXPECT_EQ(text("versionEdit"), QStringLiteral("1"));
    EXPECT_EQ(text("encryptEdit"), QStringLiteral("LOCKED"));
    EXPECT_EQ(text("categoryEdit"), QStringLiteral("用户词库"));
    EXPECT_EQ(text("nameEdit"), QStringLiteral("新建用户词库"));
    EXPECT_EQ(text("wordCountText"), QStringLiteral("0"));
    EXPECT_EQ(text("passwordEdit"), QString());
    EXPECT_EQ(text("confirmEdit"), QString());
    // With no stored password nothing is guarded, while the version and the encryption tag stay
    // read-only here, as they do after unlocking below.
    EXPECT_EQ(enabledGuarded(), kAllGuarded);
    EXPECT_FALSE(edit("versionEdit")->isEnabled());
    EXPECT_FALSE(edit("encryptEdit")->isEnabled());
    EXPECT_EQ(edit("passwordEdit")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit("confirmEdit")->echoMode(), QLineEdit::Password);
}

TEST_F(LibInfoDlgTest, ShowsTheHeaderAsStored)
{
    CWordLibFileHeader header;
    header.SetDefaults();
    header.m_nVersion = 2;
    // Set to differ from the entry count passed to open, so the check below tells the two apart.
    header.m_nWordCount = 1234;
    CWordLibFileHeader::SetText(header.m_szAuthor, gbk("张三"));
    CWordLibFileHeader::SetText(header.m_szEmail, "zs@example.org");
    CWordLibFileHeader::SetText(header.m_szWebsite, "https://example.org/");
    open(header, 7);
    EXPECT_EQ(text("versionEdit"), QStringLiteral("2"));
    // The count of the entries now in memory, not the header's count of the last save.
    EXPECT_EQ(text("wordCountText"), QStringLiteral("7"));
    EXPECT_EQ(text("authorEdit"), QStringLiteral("张三"));
    EXPECT_EQ(text("emailEdit"), QStringLiteral("zs@example.org"));
    EXPECT_EQ(text("websiteEdit"), QStringLiteral("https://example.org/"));
}

struct UnlockCase
{
    const char *name;
    std::string stored;
    QString typed;
    int unlocksAt;   // the number of characters typed when the fields open; 0 for never
    QString confirmation;   // what the confirmation box then holds
};

// Lets googletest print a failing parameter by its case name.
void PrintTo(const UnlockCase &c, std::ostream *os)
{
    *os << c.name;
}

class LibInfoDlgUnlock : public LibInfoDlgTest, public testing::WithParamInterface<UnlockCase>
{
};

// Typed one character at a time: locked, with only the password box usable, up to the
// character that makes the box equal the stored password, and unlocked from then on.
TEST_P(LibInfoDlgUnlock, OpensAtTheCharacterThatMatches)
{
    const UnlockCase &c = GetParam();
    open(headerWithPassword(c.stored));
    EXPECT_EQ(passwordCaption(), QStringLiteral("输入访问口令，编辑词库信息"));
    EXPECT_EQ(enabledGuarded(), QString());
    EXPECT_TRUE(edit("passwordEdit")->isEnabled());
    for (int i = 0; i < c.typed.size(); ++i) {
        type("passwordEdit", c.typed.mid(i, 1));
        // Example StaysOpenWhenTypingOn: stored "ab", typed "abc", unlocksAt 2. After 1 character
        // the fields are locked, and after 2 and 3 they are open, because further typing does not
        // lock them again.
        const bool open = c.unlocksAt > 0 && i + 1 >= c.unlocksAt;
        EXPECT_EQ(enabledGuarded(), open ? kAllGuarded : QString()) << "after " << i + 1;
        EXPECT_EQ(passwordCaption(), open ? QStringLiteral("密码设置")
                                          : QStringLiteral("输入访问口令，编辑词库信息"));
    }
    // The confirmation holds what the password box held at the moment of unlocking; in
    // StaysOpenWhenTypingOn it stays "ab" although the box ends as "abc".
    EXPECT_EQ(text("confirmEdit"), c.confirmation);
    EXPECT_FALSE(edit("versionEdit")->isEnabled());
    EXPECT_FALSE(edit("encryptEdit")->isEnabled());
    // Unlocking, or failing to, raises no message box.
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// The cases show that matching is case-sensitive, that the stored password's trailing spaces need
// not be typed, and that a Chinese password stored as GBK matches its typed characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibInfoDlgUnlock,
    testing::Values(
        UnlockCase{"Exact", "Secret", QStringLiteral("Secret"), 6, QStringLiteral("Secret")},
        UnlockCase{"OtherLetterCase", "Secret", QStringLiteral("secret"), 0, QString()},
        UnlockCase{"StoredWithTrailingSpaces", "Secret  ", QStringLiteral("Secret"), 6,
                   QStringLiteral("Secret")},
        UnlockCase{"StaysOpenWhenTypingOn", "ab", QStringLiteral("abc"), 2, QStringLiteral("ab")},
        UnlockCase{"Chinese", gbk("口令"), QStringLiteral("口令"), 2, QStringLiteral("口令")}),
    [](const testing::TestParamInfo<UnlockCase> &info) { return info.param.name; });

// Without a stored password, emptying the password box counts as typing it: the
// confirmation goes too.
TEST_F(LibInfoDlgTest, EmptiedPasswordBoxEmptiesTheConfirmationWithoutAStoredPassword)
{
    open(headerWithPassword(""));
    // Typing a non-empty password leaves the confirmation and the initial caption as they were.
    type("confirmEdit", QStringLiteral("xyz"));
    type("passwordEdit", QStringLiteral("a"));
    EXPECT_EQ(text("confirmEdit"), QStringLiteral("xyz"));
    EXPECT_EQ(passwordCaption(), QStringLiteral("口令设置"));
    // Backspace on the single character empties the box, which now equals the empty stored
    // password, so the dialog takes it as a match: the confirmation is cleared and the caption
    // switches.
    QTest::keyClick(edit("passwordEdit"), Qt::Key_Backspace);
    EXPECT_EQ(text("confirmEdit"), QString());
    EXPECT_EQ(passwordCaption(), QStringLiteral("密码设置"));
}

// Limits count bytes of GBK: a Chinese character takes two.
TEST_F(LibInfoDlgTest, EditsRefuseTypingPastTheirFieldWidth)
{
    open(headerWithPassword(""));
    // Widths in bytes per field; a Chinese character takes two, an ASCII one.
    const std::pair<const char *, int> limits[] = {
        {"passwordEdit", 16}, {"confirmEdit", 16}, {"categoryEdit", 40}, {"nameEdit", 40},
        {"authorEdit", 10},   {"emailEdit", 30},   {"websiteEdit", 40},
    };
    for (const auto &[name, limit] : limits) {
        // limit/2 Chinese characters fill the field exactly, e.g. 8 for the 16-byte password, so
        // both the following 汉 and a are refused.
        replace(name, QString(limit / 2, QChar(0x6C49)));   // 汉
        type(name, QStringLiteral("汉a"));
        EXPECT_EQ(text(name), QString(limit / 2, QChar(0x6C49))) << name;
        // With one byte left, 汉 does not fit and is dropped, b fills the last byte and c is
        // refused; e.g. authorEdit ends with 9 a's and a b.
        replace(name, QString(limit - 1, QLatin1Char('a')));
        type(name, QStringLiteral("汉bc"));
        EXPECT_EQ(text(name), QString(limit - 1, QLatin1Char('a')) + QLatin1Char('b')) << name;
    }
}

enum class Outcome { StaysOpen, Accepted, ClosedAsCancel };

struct OkCase
{
    const char *name;
    std::string stored;
    // Applied to the fixture after opening and before OK, to set up the state that the click
    // judges.
    std::function<void(LibInfoDlgTest &)> edit;
    Outcome outcome;
    QString message;          // empty when none
    std::string password;     // the password of the accepted header
};

void PrintTo(const OkCase &c, std::ostream *os)
{
    *os << c.name;
}

class LibInfoDlgOk : public LibInfoDlgTest, public testing::WithParamInterface<OkCase>
{
};

TEST_P(LibInfoDlgOk, ClosesOnlyWithValuesThatCanBeStored)
{
    const OkCase &c = GetParam();
    open(headerWithPassword(c.stored));
    c.edit(*this);
    clickOk();
    // At most one message per click: the expected one, or none when the case's message is empty.
    EXPECT_EQ(boxes.texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    // Only a refusal keeps the dialog shown; both other outcomes close it, and the result tells
    // them apart.
    EXPECT_EQ(dlg->isVisible(), c.outcome == Outcome::StaysOpen);
    if (c.outcome != Outcome::StaysOpen) {
        EXPECT_EQ(dlg->result(), c.outcome == Outcome::Accepted ? QDialog::Accepted : QDialog::Rejected);
    }
    if (c.outcome == Outcome::Accepted) {
        EXPECT_EQ(std::string(dlg->header().m_szPassword), c.password);
    }
}

// The stored password of the cases that start locked.
const auto kLocked = "Secret";

INSTANTIATE_TEST_SUITE_P(
    Cases, LibInfoDlgOk,
    testing::Values(
        OkCase{"SetsAPassword", "", [](LibInfoDlgTest &t) {
                   t.type("passwordEdit", QStringLiteral("abc"));
                   t.type("confirmEdit", QStringLiteral("abc"));
               }, Outcome::Accepted, QString(), "abc"},
        OkCase{"PasswordsDiffer", "", [](LibInfoDlgTest &t) {
                   t.type("passwordEdit", QStringLiteral("abc"));
                   t.type("confirmEdit", QStringLiteral("abd"));
               }, Outcome::StaysOpen, QStringLiteral("两次输入的密码不相同！"), ""},
        OkCase{"PasswordsDifferInCase", "", [](LibInfoDlgTest &t) {
                   t.type("passwordEdit", QStringLiteral("abc"));
                   t.type("confirmEdit", QStringLiteral("ABC"));
               }, Outcome::StaysOpen, QStringLiteral("两次输入的密码不相同！"), ""},
        OkCase{"KeepsThePassword", kLocked, [](LibInfoDlgTest &t) {
                   // Unlocking copies the password into the confirmation, so OK is accepted
                   // without typing it again.
                   t.type("passwordEdit", QStringLiteral("Secret"));
               }, Outcome::Accepted, QString(), "Secret"},
        OkCase{"ChangesThePassword", kLocked, [](LibInfoDlgTest &t) {
                   t.type("passwordEdit", QStringLiteral("Secret"));
                   t.replace("passwordEdit", QStringLiteral("New"));
                   t.replace("confirmEdit", QStringLiteral("New"));
               }, Outcome::Accepted, QString(), "New"},
        OkCase{"RemovesThePassword", kLocked, [](LibInfoDlgTest &t) {
                   t.type("passwordEdit", QStringLiteral("Secret"));
                   t.replace("passwordEdit", QString());
                   t.replace("confirmEdit", QString());
               }, Outcome::Accepted, QString(), ""},
        OkCase{"LockedClosesAsCancel", kLocked, [](LibInfoDlgTest &t) {
                   // Four of six characters leave the dialog locked; OK then closes it as rejected
                   // and shows no message.
                   t.type("passwordEdit", QStringLiteral("Secr"));
               }, Outcome::ClosedAsCancel, QString(), ""},
        OkCase{"TextGbkCannotEncode", "", [](LibInfoDlgTest &t) {
                   // Hangul has no GBK form, so the name is refused with a message naming the
                   // field.
                   t.replace("nameEdit", QStringLiteral("한국어"));
               }, Outcome::StaysOpen, QStringLiteral("词库名称中有 GBK 编码无法表示的字符，不能保存到词库中。"), ""},
        OkCase{"VersionOutOfRange", "", [](LibInfoDlgTest &t) {
                   // The version edit is disabled, so its text is set directly rather than typed;
                   // 256 is one past the accepted range 1 to 255.
                   t.edit("versionEdit")->setText(QStringLiteral("256"));
               }, Outcome::StaysOpen, QStringLiteral("请输入一个介于 1 和 255 之间的整数。"), ""},
        OkCase{"VersionNotANumber", "", [](LibInfoDlgTest &t) {
                   // Text that is not a number gets its own message, distinct from the range
                   // message.
                   t.edit("versionEdit")->setText(QStringLiteral("1a"));
               }, Outcome::StaysOpen, QStringLiteral("请输入一个整数。"), ""}),
    [](const testing::TestParamInfo<OkCase> &info) { return info.param.name; });

// The refused field gets the focus, so that the user can mend it at once.
TEST_F(LibInfoDlgTest, RefusedTextKeepsTheDialogOpenOnIt)
{
    open(headerWithPassword(""));
    // ㄱ, like the Hangul above, cannot be written in GBK.
    replace("authorEdit", QStringLiteral("ㄱ"));
    clickOk();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], QStringLiteral("制作人员中有 GBK 编码无法表示的字符，不能保存到词库中。"));
    // Focus lands on the refused edit, not on the OK button just clicked.
    EXPECT_EQ(dlg->focusWidget(), edit("authorEdit"));
    EXPECT_TRUE(dlg->isVisible());
}

// The texts go into the header as GBK; the format and the encryption tag keep their bytes.
TEST_F(LibInfoDlgTest, AcceptedHeaderHoldsTheEditedTexts)
{
    CWordLibFileHeader original;
    original.SetDefaults();
    original.m_nVersion = 2;
    // A non-default tag, so the check shows that the stored tag survives rather than being reset
    // to the default LOCKED.
    CWordLibFileHeader::SetText(original.m_szEncrypt, "OPEN");
    open(original);
    replace("categoryEdit", QStringLiteral("动物"));
    replace("nameEdit", QStringLiteral("Animals 动物"));
    replace("authorEdit", QStringLiteral("李四"));
    replace("emailEdit", QStringLiteral("ls@example.org"));
    replace("websiteEdit", QStringLiteral("https://ls.example.org/"));
    clickOk();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    const CWordLibFileHeader h = dlg->header();
    // Format, version and tag are not editable, so they come back as stored; the ASCII fields
    // compare equal byte for byte.
    EXPECT_STREQ(h.m_szFormat, "BINARY");
    EXPECT_EQ(h.m_nVersion, 2);
    EXPECT_STREQ(h.m_szEncrypt, "OPEN");
    EXPECT_EQ(std::string(h.m_szCategory), gbk("动物"));
    EXPECT_EQ(std::string(h.m_szName), gbk("Animals 动物"));
    EXPECT_EQ(std::string(h.m_szAuthor), gbk("李四"));
    EXPECT_STREQ(h.m_szEmail, "ls@example.org");
    EXPECT_STREQ(h.m_szWebsite, "https://ls.example.org/");
    // No password was stored or typed, so the accepted header holds none.
    EXPECT_STREQ(h.m_szPassword, "");
}

} // namespace
