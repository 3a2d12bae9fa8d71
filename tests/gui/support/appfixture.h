#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/lexicariumapp.h"
#include "app/mainframe.h"
#include "model/librarybuilder.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "support/boxrecorder.h"

// An application with its settings in a temporary folder, and helpers to make libraries.
class AppFixture : public ::testing::Test
{
protected:
    QString settingsPath() const { return dir.filePath(QStringLiteral("settings.ini")); }

    std::unique_ptr<CLexicariumApp> makeApp()
    {
        return std::make_unique<CLexicariumApp>(
            std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat));
    }

    // Starts an application with the given arguments after the program name.
    CLexicariumApp *start(const QStringList &args = {})
    {
        app = makeApp();
        started = app->InitInstance(QStringList{QStringLiteral("lexicarium")} + args);
        return app.get();
    }

    // A library file with the given words, each in lesson 1.
    QString makeLibrary(const QString &name, const std::vector<std::string> &words)
    {
        CWordLib lib;
        lib.Reset();
        for (const std::string &w : words) {
            auto item = std::make_unique<CWordItem>();
            item->SetItem(w, "", "", 1);
            LibraryBuilder(lib).add(std::move(item));
        }
        const QString path = dir.filePath(name);
        lib.SetPathName(path.toStdString());
        EXPECT_EQ(lib.Save(), int(words.size()));
        return path;
    }

    CMainFrame *frame() const { return app->mainFrame(); }
    CLexicariumDoc *doc() const { return app->document(); }

    QTemporaryDir dir;
    BoxRecorder boxes;
    std::unique_ptr<CLexicariumApp> app;
    bool started = false;
};
