#pragma once

#include <QDialog>

class QPlainTextEdit;

// What an import did, line by line, with a button that puts the report on the clipboard so
// that the rows left out can be mended in the spreadsheet.
class ImportReportDlg : public QDialog
{
    Q_OBJECT

public:
    ImportReportDlg(const QString &summary, const QString &report, QWidget *parent = nullptr);

    QString report() const;

private:
    QPlainTextEdit *m_report;
};
