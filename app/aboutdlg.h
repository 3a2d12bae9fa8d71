#pragma once

#include <QDialog>

class CHoverButton;
class QLabel;

// The About box: the program's icon, name and version, the maker's notice, and the
// maker's e-mail and web addresses as links that the desktop opens. A link shows the hand
// cursor anywhere over its control, also right of its text.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    QLabel *createLink(const QString &address, const char *name);
    void OnClickEmail();
    void OnClickWebsite();

    CHoverButton *m_btnOK = nullptr;
    QLabel *m_linkEmail = nullptr;
    QLabel *m_linkWebsite = nullptr;
};
