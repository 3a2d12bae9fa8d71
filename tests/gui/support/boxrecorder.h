#pragma once

#include <QStringList>

#include "platform/messagebox.h"

// Records message boxes instead of showing them and answers with a chosen button.
class BoxRecorder
{
public:
    explicit BoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer),
          m_scope(MessageBox::seam(), [this](QWidget *, const QString &text, QMessageBox::StandardButtons) {
              texts << text;
              return m_answer;
          })
    {
    }
    void answerWith(QMessageBox::StandardButton answer) { m_answer = answer; }

    QStringList texts;

private:
    QMessageBox::StandardButton m_answer;
    MessageBox::BoxSeam::Scope m_scope;
};
