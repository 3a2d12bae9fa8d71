#pragma once

#include <QTreeWidget>

#include "model/lexicariumdoc.h"

// The library tree in the left pane.
class CLeftView : public QTreeWidget, public CDocumentView
{
    Q_OBJECT

public:
    explicit CLeftView(CLexicariumDoc *doc, QWidget *parent = nullptr);
    ~CLeftView() override;

    CLexicariumDoc *GetDocument() const { return m_doc; }
    void OnInitialUpdate() override;

private:
    CLexicariumDoc *m_doc;
};
