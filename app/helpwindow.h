#pragma once

#include <QWidget>

class QTextBrowser;

// Help → 使用说明: the help text that the program carries in its resources, in a window of
// its own, so that it opens on any desktop, also one without a program for text files.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The help text as shipped; empty if the resources lack it.
    static QString helpText();

private:
    QTextBrowser *m_browser = nullptr;
};
