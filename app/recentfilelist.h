#pragma once

#include <QStringList>

class QSettings;

// The most recently opened libraries, newest first, kept in the settings between runs.
class RecentFileList
{
public:
    explicit RecentFileList(int maxFiles = 4) : m_maxFiles(maxFiles) {}

    void load(QSettings &settings);
    void save(QSettings &settings) const;

    void add(const QString &path);
    void remove(const QString &path);
    const QStringList &files() const { return m_files; }

private:
    int m_maxFiles;
    QStringList m_files;
};
