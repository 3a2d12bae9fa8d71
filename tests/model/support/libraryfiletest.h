#pragma once

#include <gtest/gtest.h>
#include <string>

#include "model/wordlib.h"
#include "libraryfixture.h"
#include "recordingfeedback.h"
#include "tempdir.h"

// A library bound to a file in a fresh folder, and ways to read that file back.
class LibraryFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lib.SetFeedback(&feedback);
        lib.Reset();
        path = dir.file("words.bwl");
        lib.SetPathName(path);
    }

    // Loads path into a fresh library; the result of Load.
    int reload(CWordLib &into)
    {
        into.SetFeedback(&feedback);
        into.Reset();
        into.SetPathName(path);
        return into.Load();
    }

    std::string reloadDump()
    {
        CWordLib again;
        reload(again);
        return dump(again);
    }

    TempDir dir;
    RecordingFeedback feedback;
    CWordLib lib;
    std::string path;
};
