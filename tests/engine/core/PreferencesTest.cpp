/*
 * Checks that the preference store keeps values and their types across instances through its JSON
 * file, and that a file it cannot use is renamed and reported, not fatal. Stores are reopened on
 * the same path to see what reached the disk.
 */
#include "engine/core/Preferences.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tintora;

TEST(Preferences, ValuesPersistWithTheirTypes) {
    test::TempDir dir;
    const std::string file = dir.File("Preferences.json");
    {
        // This store is gone before the next one opens the file, so the values read below come
        // from disk.
        Preferences p(file);
        p.SetInt("IsSoundOn", 0);
        p.SetFloat("ratio", 1.f); // a whole float stays a float
        p.SetString("First Open Language", "vi");
        p.SetInt("gone", 3);
        p.DeleteKey("gone");
    }
    Preferences p(file);
    EXPECT_EQ(p.GetInt("IsSoundOn", 1), 0);
    EXPECT_FLOAT_EQ(p.GetFloat("ratio"), 1.f);
    EXPECT_EQ(p.GetInt("ratio", -7), -7); // wrong type reads as default
    EXPECT_EQ(p.GetString("First Open Language"), "vi");
    EXPECT_FALSE(p.HasKey("gone"));
}

TEST(Preferences, AnInvalidFileIsSetAsideAndTheStoreStartsEmpty) {
    // Broken syntax, a top level that is no object and a value that does not fit its type must all
    // end the same way.
    for (const char* content : {"{not json", "", "[1,2]", "{\"a\": {\"int\": \"x\"}}", "\x89PNG\r\n\x1a\n"}) {
        test::TempDir dir;
        AppContext ctx({.dataFolder = dir.Path(), .logToStderr = false});
        std::string logged;
        ctx.Log().OnMessage.Subscribe([&](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error)
                logged = text;
        });
        const std::string file = dir.File("Preferences.json");
        ASSERT_TRUE(FileUtil::WriteFileAtomically(file, QByteArray(content)));
        // The context was made before the bad file was written, so the store loads on first use;
        // the log handler has to be in place by then.
        EXPECT_FALSE(ctx.Prefs().HasKey("a")) << content;
        EXPECT_NE(logged.find("invalid file"), std::string::npos) << content;
        const QStringList aside =
            QDir(QString::fromStdString(dir.Path())).entryList({"Preferences.json.broken-*"});
        EXPECT_EQ(aside.size(), 1) << content;
        ctx.Prefs().SetInt("a", 1); // the store works and writes a good file again
        // The context's store is still open here, so SetInt must already have written the file.
        EXPECT_EQ(Preferences(file).GetInt("a"), 1);
    }
}
