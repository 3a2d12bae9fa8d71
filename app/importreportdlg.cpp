/*
 * Builds a dialog that shows an import's summary as a wrapping heading above the full report in a
 * read-only text box. OK closes it, and a second button copies the report to the clipboard.
 */
#include "app/importreportdlg.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ImportReportDlg::ImportReportDlg(const QString &summary, const QString &report, QWidget *parent)
    : QDialog(parent), m_report(new QPlainTextEdit(report, this))
{
    setWindowTitle(tr("导入报告"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(summary, this);
    heading->setObjectName(QStringLiteral("summary"));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    m_report->setObjectName(QStringLiteral("report"));
    m_report->setReadOnly(true);
    // Without wrapping, each report line stays one row and long lines scroll sideways.
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_report);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *copy = buttons->addButton(tr("复制报告"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyReport"));
    // The text is read through report() at click time, so the clipboard gets exactly what the box
    // holds.
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(this->report()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(720, 360);
}

QString ImportReportDlg::report() const
{
    return m_report->toPlainText();
}
