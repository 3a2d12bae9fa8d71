/*
 * Registers the tree with the document for its whole lifetime and empties it on initial update.
 */
#include "views/leftview.h"

CLeftView::CLeftView(CLexicariumDoc *doc, QWidget *parent) : QTreeWidget(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("libraryTree"));
    setHeaderHidden(true);
    m_doc->AddView(this);
}

CLeftView::~CLeftView()
{
    m_doc->RemoveView(this);
}

void CLeftView::OnInitialUpdate()
{
    clear();
}
