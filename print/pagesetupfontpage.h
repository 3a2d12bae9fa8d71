#pragma once

#include <QWidget>

#include "print/logfont.h"

class FontPreview;
class QPushButton;
struct PrintSettings;

// The sheet's third page: the five print fonts, each on a button captioned "face,size" in
// its own font that opens the font dialog, and a sample page in all five. It works on the
// font records of the sheet's settings.
class CPageSetupFontPage : public QWidget
{
    Q_OBJECT

public:
    explicit CPageSetupFontPage(PrintSettings &settings, QWidget *parent = nullptr);

    // Buttons and sample page from the records.
    void putIntoControls();

    enum Role { Header, Footer, Word, Phonetic, Text, RoleCount };
    QPushButton *button(Role role) const { return m_buttons[role]; }
    FontPreview *preview() const { return m_preview; }

private:
    LogFont &record(Role role);
    void showFont(Role role);
    void chooseFont(Role role);
    void showSample();

    PrintSettings &m_settings;
    QPushButton *m_buttons[RoleCount] = {};
    FontPreview *m_preview;
};
