/*
 * Keeps the recent-library list in memory and mirrors it to one settings group under the keys
 * File1, File2 and so on, up to the list's limit; add and remove change only memory until save is
 * called.
 */
#include "app/recentfilelist.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char kGroup[] = "Recent File List";

QString keyFor(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

void RecentFileList::load(QSettings &settings)
{
    m_files.clear();
    settings.beginGroup(QLatin1String(kGroup));
    // Only the first m_maxFiles keys are read, and empty or repeated paths are skipped, so the
    // list can come back shorter than the limit.
    for (int i = 0; i < m_maxFiles; ++i) {
        const QString path = settings.value(keyFor(i)).toString();
        if (!path.isEmpty() && !m_files.contains(path))
            m_files << path;
    }
    settings.endGroup();
}

void RecentFileList::save(QSettings &settings) const
{
    settings.beginGroup(QLatin1String(kGroup));
    // An empty key inside the group removes every key in it, so entries beyond a shortened list do
    // not survive.
    settings.remove(QString());
    for (int i = 0; i < m_files.size(); ++i)
        settings.setValue(keyFor(i), m_files[i]);
    settings.endGroup();
    settings.sync();
}

void RecentFileList::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // With limit 4, adding c to [a,b,c,d] gives [c,a,b,d], and then adding e gives [e,c,a,b].
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_maxFiles)
        m_files.removeLast();
}

void RecentFileList::remove(const QString &path)
{
    m_files.removeAll(QFileInfo(path).absoluteFilePath());
}
