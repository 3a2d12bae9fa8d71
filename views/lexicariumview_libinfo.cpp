// The library-information command: the header is edited in its dialog and stored through
// the library editor, which marks the document modified and tells the tree of a new name.
#include "app/libinfodlg.h"
#include "views/lexicariumview.h"

void CLexicariumView::OnLibraryInfo()
{
    CLibInfoDlg dlg(m_pDocument->library().header(), entryCount(), this);
    if (dlg.exec() == QDialog::Accepted)
        m_pDocument->editor().setHeader(dlg.header());
}
