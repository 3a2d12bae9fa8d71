#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/libraryeditor.h"
#include "model/undohistory.h"
#include "model/wordlib.h"

class ModelFeedback;

// A pane that shows the document and rebuilds itself when a library is opened or created.
class CDocumentView
{
public:
    virtual ~CDocumentView() = default;
    virtual void OnInitialUpdate() = 0;
};

// The one document of the program: the open library, its path and title, and whether it
// has changes that are not saved yet. A title ends in "*" while there are.
class CLexicariumDoc
{
public:
    CLexicariumDoc();

    void SetFeedback(ModelFeedback *feedback);
    ModelFeedback &feedback() const { return *m_feedback; }

    // Called whenever the title changes, so that the window caption can follow.
    void setTitleChangedHandler(std::function<void()> handler) { m_titleChanged = std::move(handler); }

    void AddView(CDocumentView *view);
    void RemoveView(CDocumentView *view);
    void UpdateAllViewsInitial();

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true);

    const std::string &GetTitle() const { return m_strTitle; }
    const std::string &GetPathName() const { return m_strPathName; }
    bool hasPath() const { return !m_strPathName.empty(); }

    bool OnNewDocument();
    bool OnOpenDocument(const std::string &path);
    bool OnSaveDocument(const std::string &path);
    int RemoveEmptyWords();

    // What the File commands do around the overridable steps above: New, Open and Save
    // (to the given path), each ending with the views and the title in step.
    bool newDocument();
    bool openDocument(const std::string &path);
    bool saveDocument(const std::string &path);

    // Title of a library that has no file yet.
    static const char *untitledName();

    // Every change of the entries and the header goes through here; views read the
    // library through library().
    LibraryEditor &editor() { return m_editor; }
    const CWordLib &library() const { return m_wordLib; }

    // Every change made through the editor is a step here; New and Open start afresh.
    const UndoHistory &history() const { return m_history; }
    // Take back or do again the last step, through the editor; the library is unmodified
    // again when it returns to the state it was opened or saved in. Both return the
    // positions of the entries the step changed (see UndoHistory).
    std::vector<int> undo();
    std::vector<int> redo();

private:
    friend class LibraryBuilder;

    bool mayReplace(const std::string &path);
    void setTitle(const std::string &title);
    void setPathName(const std::string &path);

    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    bool m_bLibraryReplaced = false;   // the last open got as far as resetting the library
    std::string m_strDamagedPath;      // the file the library came from, when it loaded with a warning
    std::vector<CDocumentView *> m_views;
    std::function<void()> m_titleChanged;
    ModelFeedback *m_feedback;
    CWordLib m_wordLib;
    UndoHistory m_history;
    LibraryEditor m_editor;
};
