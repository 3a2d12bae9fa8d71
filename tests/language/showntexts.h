#pragma once

#include <QList>
#include <QString>

class QWidget;

// The texts a user reads in a window: its title, labels, buttons, group and tab titles,
// list choices, menus and tool tips of its actions. The contents of item views and text
// fields are what the user works on, not the program's words, and are left out.
struct ShownText
{
    QString where;   // the window and the kind of widget, for the failure message
    QString text;
};

// Every page of every tab widget is shown in turn, so that all of them are read.
QList<ShownText> shownTexts(QWidget *window, const QString &name);
