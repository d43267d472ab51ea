// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's windows as tests use them: a program object with dialogs the test scripts.

#include "fedrandom.h"
#include "program.h"
#include "testfolder.h"
#include "userdialogs.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace orvinel::testsupport
{

// The dialogs as a test scripts them; a question that is not scripted goes to the real dialog,
// which a test answers as a user would.
class ScriptedDialogs : public DesktopDialogs
{
public:
    std::function<QString(const QString& prompt)> text;
    QStringList offered; // what each question came filled in with
    std::function<bool(const QString& question)> confirmation;
    std::function<editrescue::Choice(const QString& reason, bool mayStay)> rescue;
    std::function<bool(const QUrl& url)> url;
    QStringList told;

    QString askText(QWidget* parent, const QString& title, const QString& prompt,
                    const QString& filled = {}) override
    {
        offered << filled;
        return text ? text(prompt) : DesktopDialogs::askText(parent, title, prompt, filled);
    }
    bool confirm(QWidget* parent, const QString& title, const QString& question) override
    {
        return confirmation ? confirmation(question)
                            : DesktopDialogs::confirm(parent, title, question);
    }
    void tell(QWidget*, const QString&, const QString& message) override { told << message; }
    editrescue::Choice rescueEdit(QWidget* parent, const QString& reason, bool mayStay) override
    {
        return rescue ? rescue(reason, mayStay)
                      : DesktopDialogs::rescueEdit(parent, reason, mayStay);
    }
    bool openUrl(const QUrl& address) override { return url ? url(address) : false; }
    // The file dialog's answer: the name as typed and the filter chosen.
    std::function<QString(const QString& suggested, QString* filter)> fileToWrite;
    QString askFileToWrite(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filters, QString* filter) override
    {
        return fileToWrite ? fileToWrite(suggested, filter)
                           : DesktopDialogs::askFileToWrite(parent, title, suggested, filters,
                                                            filter);
    }
};

// The language every program of a test starts in: the one set by setLanguage() below.
inline QString& testLanguage()
{
    static QString code;
    return code;
}

// A program as the test sets it up: its folder, the language in force and the scripted
// random source.
inline void prepare(Program& program)
{
    if (!testProgramFolder().isEmpty()) program.setFolder(testProgramFolder());
    program.settings().holdLanguageCode(testLanguage());
    program.setRandomSource(std::make_unique<ForwardedRandom>());
}

// A program without the intro: start-up opens the database and shows the main window.
struct TestProgram {
    explicit TestProgram(ReadingRecorder* recorder = nullptr)
        : program(dialogs, recorder, Program::Options{false})
    {
        prepare(program);
    }
    ScriptedDialogs dialogs;
    Program program;
};

} // namespace orvinel::testsupport

namespace orvinel::testsupport
{

// A program whose start-up counts the intros it would show and shows none.
class CountingProgram : public Program
{
public:
    explicit CountingProgram(UserDialogs& dialogs) : Program(dialogs) { prepare(*this); }
    int intros = 0;

protected:
    void showIntro() override { ++intros; }
};

// The test's one program, made at the first call.
inline TestProgram& app()
{
    static TestProgram* program = new TestProgram;
    return *program;
}

// The test's one program records its readings in its own journal.
inline ProgramJournal& recordInJournal()
{
    Program& program = app().program;
    program.setRecorder(&program.journal());
    return program.journal();
}

// The language in force for the test's programs: the one program's, with its translators
// installed, and the one every program made later starts in. False when Qt's own translation
// could not be loaded.
inline bool setLanguage(const QString& code)
{
    testLanguage() = code;
    return app().program.setLanguage(code);
}

} // namespace orvinel::testsupport
