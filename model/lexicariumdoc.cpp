#include "model/lexicariumdoc.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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

void CLexicariumDoc::SetModifiedFlag(bool modified)
{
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
    setPathName(std::string());
    m_wordLib.Reset();
    return true;
}

bool CLexicariumDoc::OnOpenDocument(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_feedback->showMessage(fileErrorMessage(path, errno));
        return false;
    }
    close(fd);
    m_bLibraryReplaced = true;
    m_wordLib.Reset();
    m_wordLib.SetPathName(path);
    if (m_wordLib.Load() == -1) {
        // A rejected file leaves a new, untitled library, so that a later Save asks for
        // a name instead of overwriting the file that was refused.
        OnNewDocument();
        return false;
    }
    return true;
}

int CLexicariumDoc::RemoveEmptyWords()
{
    const auto &list = m_wordLib.m_wordList;
    std::vector<int> empty;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->word().empty())
            empty.push_back(int(i));
    }
    return m_editor.removeEntries(std::move(empty));
}

bool CLexicariumDoc::OnSaveDocument(const std::string &path)
{
    if (RemoveEmptyWords() > 0)
        UpdateAllViewsInitial();
    m_wordLib.SetPathName(path);
    if (m_wordLib.Save() == -1)
        return false;
    SetModifiedFlag(false);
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
