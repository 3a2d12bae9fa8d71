#pragma once

class QSettings;
struct PrintSettings;

// The page setup the user chose last, kept in the application's settings: margins, spacing,
// the layout boxes, the two templates and the five fonts. New and Open start from it, and so
// does printing from the command line. A value missing or out of its range reads as the
// built-in one.
class PrintSettingsStore
{
public:
    explicit PrintSettingsStore(QSettings &settings);

    // The remembered settings; the built-in ones where nothing (valid) is remembered.
    PrintSettings load() const;
    void save(const PrintSettings &settings);

    // The store the program's windows use: the application sets it; while none is set, the
    // remembered settings are the built-in ones and nothing is remembered.
    static void setCurrent(PrintSettingsStore *store);
    static PrintSettings remembered();
    static void remember(const PrintSettings &settings);

private:
    QSettings &m_settings;
};
