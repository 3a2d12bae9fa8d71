#include "model/lexicariumdoc.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/atomicfile.h"
#include "model/feedback.h"
#include "model/worditem.h"

namespace {

const char kModifiedMark[] = "*";

std::string fileNameOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

CLexicariumDoc::CLexicariumDoc()
    : m_strTitle(untitledName()),
      m_feedback(&silentFeedback()),
      m_editor(m_wordLib, [this] { SetModifiedFlag(true); })
{
    m_wordLib.Reset();
    m_editor.setHistory(&m_history);
}

std::vector<int> CLexicariumDoc::undo()
{
    std::vector<int> touched = m_history.undo(m_editor);
    SetModifiedFlag(m_history.differsFromClean());
    return touched;
}

std::vector<int> CLexicariumDoc::redo()
{
    std::vector<int> touched = m_history.redo(m_editor);
    SetModifiedFlag(m_history.differsFromClean());
    return touched;
}

const char *CLexicariumDoc::untitledName()
{
    return "无标题";
}

void CLexicariumDoc::SetFeedback(ModelFeedback *feedback)
{
    m_feedback = feedback ? feedback : &silentFeedback();
    m_wordLib.SetFeedback(m_feedback);
}

void CLexicariumDoc::AddView(CDocumentView *view)
{
    m_views.push_back(view);
}

void CLexicariumDoc::RemoveView(CDocumentView *view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CLexicariumDoc::UpdateAllViewsInitial()
{
    for (CDocumentView *view : std::vector<CDocumentView *>(m_views))
        view->OnInitialUpdate();
}

void CLexicariumDoc::setTitle(const std::string &title)
{
    m_strTitle = title;
    if (m_titleChanged)
        m_titleChanged();
}

void CLexicariumDoc::setPathName(const std::string &path)
{
    m_strPathName = path;
    setTitle(path.empty() ? untitledName() : fileNameOf(path));
}

// Every change marks the document modified; only a change of the flag changes the title,
// so a command that changes a million entries does not retitle the window a million times.
void CLexicariumDoc::SetModifiedFlag(bool modified)
{
    if (modified == m_bModified)
        return;
    const std::string mark = kModifiedMark;
    if (!m_bModified && modified)
        m_strTitle += mark;
    else if (m_bModified && !modified && m_strTitle.size() >= mark.size())
        m_strTitle.resize(m_strTitle.size() - mark.size());
    m_bModified = modified;
    if (m_titleChanged)
        m_titleChanged();
}

bool CLexicariumDoc::OnNewDocument()
{
    m_bModified = false;
    m_strDamagedPath.clear();
    setPathName(std::string());
    m_wordLib.Reset();
    m_history.clear();
    return true;
}

bool CLexicariumDoc::OnOpenDocument(const std::string &path)
{
    // Not blocking: opening a FIFO would wait for a writer forever.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        const int error = errno;
        if (fd >= 0)
            close(fd);
        m_feedback->showMessage(fileErrorMessage(path, error));
        return false;
    }
    close(fd);
    if (!S_ISREG(st.st_mode)) {
        m_feedback->showMessage(notARegularFileMessage(path));
        return false;
    }
    m_bLibraryReplaced = true;
    m_strDamagedPath.clear();
    m_wordLib.Reset();
    m_history.clear();
    m_wordLib.SetPathName(path);
    if (m_wordLib.Load() == -1) {
        // A rejected file leaves a new, untitled library, so that a later Save asks for
        // a name instead of overwriting the file that was refused.
        OnNewDocument();
        return false;
    }
    if (m_wordLib.loadedWithWarning())
        m_strDamagedPath = path;
    return true;
}

int CLexicariumDoc::RemoveEmptyWords()
{
    const EntryList list = m_wordLib.entries();
    std::vector<int> empty;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->word().empty())
            empty.push_back(int(i));
    }
    // A step of its own, so that the steps before it keep their positions.
    const LibraryEditor::Operation operation(m_editor, StepNames::kSaveRemovesEmpty);
    return m_editor.removeEntries(std::move(empty));
}

bool CLexicariumDoc::OnSaveDocument(const std::string &path)
{
    if (!mayReplace(path))
        return false;
    // The views hear of the entries taken out like of any other change and keep their state.
    RemoveEmptyWords();
    m_wordLib.SetPathName(path);
    if (m_wordLib.Save() == -1)
        return false;
    m_strDamagedPath.clear();
    m_history.setClean();
    SetModifiedFlag(false);
    return true;
}

// A file that loaded with a warning may hold more than was read from it: it is replaced
// only when the user agrees, and then kept beside the new one first.
bool CLexicariumDoc::mayReplace(const std::string &path)
{
    if (m_strDamagedPath.empty() || !sameFile(path, m_strDamagedPath))
        return true;
    if (!m_feedback->askYesNo("“" + fileNameOf(path) + "”打开时有错，可能没有读出全部单词。"
                              "要用现在的内容替换它吗？原文件会先另存为备份。"))
        return false;
    std::string backup;
    if (const int error = keepBackup(path, &backup)) {
        m_feedback->showMessage(fileErrorMessage(path, error) + " 无法为原文件建立备份，文件没有保存。");
        return false;
    }
    m_feedback->showMessage("原文件已另存为“" + backup + "”。");
    return true;
}

bool CLexicariumDoc::newDocument()
{
    if (!OnNewDocument())
        return false;
    UpdateAllViewsInitial();
    return true;
}

bool CLexicariumDoc::openDocument(const std::string &path)
{
    m_bLibraryReplaced = false;
    const bool wasOpen = OnOpenDocument(path);
    if (wasOpen) {
        m_bModified = false;
        setPathName(path);
    }
    // A rejected library was reset: the views show the new, empty one. A file that could
    // not even be opened changed nothing, and the views stay as they are.
    if (m_bLibraryReplaced)
        UpdateAllViewsInitial();
    return wasOpen;
}

bool CLexicariumDoc::saveDocument(const std::string &path)
{
    if (!OnSaveDocument(path))
        return false;
    setPathName(path);
    return true;
}
