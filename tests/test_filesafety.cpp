// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document window with files that fight back: a full disk, read-only files and links,
// pipes, devices and files that are not RTF.
#include "testprogram.h"
#include "languagelayer.h"
#include "rtf.h"
#include "documentwindow.h"
#include "savefile.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace orvinel;

namespace
{

// Sets the language to "engl" before building the window, so the messages the tests look for, such
// as "No space left on device" or "is not an RTF document", come in English.
std::unique_ptr<DocumentWindow> viewer()
{
    testsupport::setLanguage(QStringLiteral("engl"));
    return std::make_unique<DocumentWindow>(
        DocumentWindow::Setup{QFont(QStringLiteral("DejaVu Sans")), QString()});
}

// Gives the marker "(unreadable)" instead of an empty array when the file cannot be opened, so a
// comparison with expected bytes fails visibly rather than matching an empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// QVERIFY and QCOMPARE here return only from this helper on failure; the test is marked failed,
// but the caller goes on past the call.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// Answers every modal question with `button` while `run` runs, and keeps the texts asked.
template <class Run> QStringList answering(QMessageBox::StandardButton button, Run run)
{
    // The timer only fires while `run` spins an event loop, as a modal box does, so a `run` that
    // asks nothing records nothing and the list stays empty.
    QStringList asked;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            // Clicks `button` when the box has it and otherwise accepts the box, so a box with
            // only OK, such as a refusal, is closed as well.
            box->button(button) ? box->button(button)->click() : box->accept();
        }
    });
    // Polls every 10 ms; the timer stops when it is destroyed on return, so it cannot answer boxes
    // shown after `run`.
    timer.start(10);
    run();
    return asked;
}

// A small tmpfs mounted for the test and filled to the last byte; needs the right to mount.
class FullDisk
{
public:
    explicit FullDisk(const QString& where) : path_(where)
    {
        // Only exit code 0 counts as mounted; a missing command or no right to mount leaves
        // `mounted_` false, and the test is skipped.
        mounted_ =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=512k", "tmpfs", path_}) == 0;
    }
    ~FullDisk()
    {
        // Unmounts only what this object mounted, so a failed mount never unmounts anything
        // already at that path.
        if (mounted_) QProcess::execute("umount", {path_});
    }
    bool mounted() const { return mounted_; }
    QString filePath(const QString& name) const { return QDir(path_).filePath(name); }
    // Takes every byte that is left.
    void fill()
    {
        QFile filler(filePath("filler"));
        // Unbuffered, so each write reaches the file system at once and the first short or failed
        // write shows that the disk is full.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Stops at the first write that takes fewer than 4096 bytes; a partial write takes the
        // last bytes, and -1 means none were left.
        while (filler.write(block) == block.size()) {
        }
        filler.close();
    }

private:
    QString path_;
    bool mounted_ = false;
};

} // namespace

class TestFileSafety : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // A save or an export on a full disk says why and keeps the old file byte for byte,
    // whether the document is smaller than Qt's write buffer or much larger.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        // 3 lines stay small, while 20000 lines for Save and 2000 for Export make a document far
        // larger than one buffer, so a failure can also come in the middle of writing.
        QTest::newRow("save, small document") << "old.rtf" << 3;
        QTest::newRow("save, large document") << "old.rtf" << 20000;
        QTest::newRow("export, small document") << "old.pdf" << 3;
        QTest::newRow("export, large document") << "old.pdf" << 2000;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        QTemporaryDir mountPoint;
        FullDisk disk(mountPoint.path());
        if (!disk.mounted()) QSKIP("no right to mount a small tmpfs here");
        const QString path = disk.filePath(name);
        const QByteArray old = "{\\rtf1 the user's older file, written before the disk filled}";
        // The old file is written before the disk is filled, so it exists with known bytes and no
        // room is left for any new data.
        writeFile(path, old);
        disk.fill();

        auto w = viewer();
        for (int i = 0; i < lines; ++i)
            w->insertText(QString("Line %1 of a report that will not fit\n").arg(i));
        bool saved = true;
        // Answers Yes to every question, so a refusal can only come from the full disk and not
        // from the user.
        const QStringList asked = answering(QMessageBox::Yes, [&] {
            saved = name.endsWith(".rtf") ? w->saveToFile(path) : w->exportPdfTo(path);
        });
        QVERIFY(!saved);
        // Only the last question has to carry the system's error text; earlier ones, such as an
        // overwrite question, are allowed.
        QVERIFY2(!asked.isEmpty() && asked.last().contains("No space left on device"),
                 qPrintable(asked.join(" | ")));
        QCOMPARE(contents(path), old);
        // Hidden and System files count too, so a leftover temporary file would show; QDir sorts
        // by name, so "filler" comes before "old.*".
        QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({"filler", name}));
    }

    // Read-only files are refused by Save and Export alike, before any question; a link is
    // replaced only through the file it points to, once the user has been told which.
    void targetsTheUserProtected()
    {
        auto w = viewer();
        w->insertText("the new report");
        for (const QString& name : {QString("locked.rtf"), QString("locked.pdf")}) {
            const QString path = dir_.filePath(name);
            writeFile(path, "kept");
            // Owner may read only, so opening the file for writing fails with EACCES.
            QFile::setPermissions(path, QFileDevice::ReadOwner);
            bool written = true;
            const QStringList asked = answering(QMessageBox::Yes, [&] {
                written = name.endsWith(".rtf") ? w->saveToFile(path) : w->exportPdfTo(path);
            });
            QVERIFY(!written);
            // Exactly one box: the refusal comes before any overwrite question, although the
            // answerer would say Yes.
            QCOMPARE(asked.size(), 1); // the refusal, no overwrite question
            QVERIFY2(asked.first().contains(qt_error_string(EACCES)), qPrintable(asked.first()));
            QCOMPARE(contents(path), QByteArray("kept"));
        }

        for (const QString& name : {QString("report.rtf"), QString("report.pdf")}) {
            // A folder for each suffix keeps the RTF and PDF targets apart, so the entry list
            // check sees only one format's file.
            const QString folder = dir_.filePath("elsewhere-" + QFileInfo(name).suffix());
            QVERIFY(QDir().mkpath(folder));
            const QString target = QDir(folder).filePath(name);
            const QString link = dir_.filePath("link-" + name);
            writeFile(target, "old");
            // Creates `link` pointing to `target`, in another folder, so a question naming the
            // link's path would not pass the check on the target's path.
            QVERIFY(QFile::link(target, link));
            auto write = [&] {
                return name.endsWith(".rtf") ? w->saveToFile(link) : w->exportPdfTo(link);
            };
            bool written = true;
            // Answering No must leave the target as it was and still ask exactly one question,
            // which names the real target in native form.
            QStringList asked = answering(QMessageBox::No, [&] { written = write(); });
            QVERIFY(!written);
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked.first().contains(QDir::toNativeSeparators(target)),
                     qPrintable(asked.first()));
            QCOMPARE(contents(target), QByteArray("old"));

            // With Yes the write goes through: the link must still be a link, the target must
            // change, and its folder must hold no temporary file beside it.
            asked = answering(QMessageBox::Yes, [&] { written = write(); });
            QVERIFY(written);
            QVERIFY(QFileInfo(link).isSymLink());
            QVERIFY(contents(target) != "old");
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        }
    }

    // Open takes ordinary files only, up to a size, and says why it took nothing else; the
    // document stays as it was and Open is offered again.
    void openRefusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("pipe") << "pipe"
                              << "is not an ordinary file";
        QTest::newRow("device behind a link") << "zero"
                                              << "is not an ordinary file";
        QTest::newRow("folder") << "folder"
                                << "is not an ordinary file";
        QTest::newRow("too large") << "large"
                                   << "is larger than 64 MB";
        QTest::newRow("empty") << "empty"
                               << "is not an RTF document";
        QTest::newRow("picture") << "png"
                                 << "is not an RTF document";
        QTest::newRow("UTF-16 text") << "utf16"
                                     << "is not an RTF document";
        QTest::newRow("missing") << "missing"
                                 << "was not opened:\nNo such file or directory";
        QTest::newRow("a million empty paragraphs") << "pars"
                                                    << "has more than 150,000 paragraphs and tabs";
        QTest::newRow("a million tabs") << "tabs"
                                        << "has more than 150,000 paragraphs and tabs";
        QTest::newRow("one paragraph of too much text") << "text"
                                                        << "has more than 5,000,000 characters";
    }
    void openRefusesWhatItCannotRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString path = dir_.filePath("open-" + kind);
        // A FIFO with no writer: a blocking open for reading would wait here for one.
        if (kind == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "zero") {
            // A link to a character device that reads without end; the row checks that Open looks
            // at the file behind the link, not at the link.
            QVERIFY(QFile::link("/dev/zero", path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "large") {
            writeFile(path, "{\\rtf1 ");
            // One byte over the limit; resize extends the file with a hole, so no disk space is
            // used.
            QVERIFY(QFile(path).resize(DocumentWindow::kLargestFile + 1)); // sparse: costs nothing
        } else if (kind == "empty") {
            writeFile(path, "");
        } else if (kind == "png") {
            // The explicit size keeps the zero bytes inside the data; QByteArray built from a
            // plain C string would stop at the first one.
            writeFile(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        } else if (kind == "utf16") {
            // Again an explicit size, because the zero bytes between the characters would cut the
            // string short.
            writeFile(path, QByteArray("\xff\xfe{\0\\\0r\0t\0f\0", 12));
        } else if (kind == "pars") {
            // 1,000,000 breaks, far above the 150,000 the message names.
            writeFile(path, "{\\rtf1 " + QByteArray("\\par").repeated(1'000'000) + "}");
        } else if (kind == "tabs") {
            // 1,000,000 tabs count half, 500,000, still above 150,000.
            writeFile(path, "{\\rtf1 " + QByteArray("\\tab").repeated(1'000'000) + "}");
        } else if (kind == "text") {
            // 1,100,000 times "word " is 5,500,000 characters in one paragraph, above 5,000,000,
            // with no break that would trip the paragraph limit first.
            writeFile(path, "{\\rtf1 " + QByteArray("word ").repeated(1'100'000) + "}");
        }
        auto w = viewer();
        w->insertText("the report on screen");
        // Kept to prove that a refused file never replaces the document on screen, not even with
        // an empty one.
        QTextDocument* shown = w->box()->document();
        w->openFile(path);
        // QTRY_VERIFY waits through the event loop until the window reports that it is no longer
        // opening.
        QTRY_VERIFY(!w->isOpening());
        QVERIFY(w->findChild<QAction*>("mnuOtvor")->isEnabled());
        QCOMPARE(w->box()->document(), shown);
        QVERIFY(w->text().endsWith("the report on screen"));
        // The refusal is found by object name and must be visible, not only created.
        auto* told_ = w->findChild<QMessageBox*>("openRefused");
        QVERIFY(told_ && told_->isVisible());
        QVERIFY2(told_->text().contains(told), qPrintable(told_->text()));
    }

    // What the window would lay out, counted in the raw data: breaks and half the tabs, not
    // text that only looks like them.
    void paragraphWeight_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<qint64>("weight");
        // Three \par words; the CR LF between them is not counted.
        QTest::newRow("paragraphs") << QByteArray("{\\rtf1 a\\par b\\par\r\nc\\par}") << 3LL;
        QTest::newRow("every break") << QByteArray("\\line\\cell\\row\\page\\sect\\par ") << 6LL;
        // Four tabs at half weight give 2.
        QTest::newRow("tabs count half") << QByteArray("\\tab\\tab\\tab x\\tab") << 2LL;
        // Words that only begin like \par or \tab, such as \pard or \tabs, count nothing.
        QTest::newRow("other words") << QByteArray("\\pard\\parx\\tabs\\partightenfactor0") << 0LL;
        // In RTF this reads \\par \\tab\\\par: the first two are escaped backslashes followed by
        // text, and only the last \par is a break, so 1.
        QTest::newRow("escaped backslash") << QByteArray("\\\\par \\\\tab\\\\\\par") << 1LL;
        // A lone backslash at the end must not be read past the data; only the \par counts.
        QTest::newRow("backslash at the end") << QByteArray("\\par\\") << 1LL;
    }
    void paragraphWeight()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(qint64, weight);
        QCOMPARE(DocumentWindow::paragraphWeight(rtf), weight);
    }

    // A reading that is told to stop stops, whatever is left of the file.
    void readingStopsWhenCancelled()
    {
        // 100,000 paragraphs, ten times the block count the test allows.
        const QByteArray rtf = "{\\rtf1 " + QByteArray("word\\par ").repeated(100'000) + "}";
        QTextDocument document;
        // Already set before reading starts, so the reader must stop at its first check; fewer
        // than 10,000 blocks shows it did not read on to the end.
        std::atomic<bool> cancel{true};
        const rtf::ReadResult result = rtf::read(rtf, &document, &cancel);
        QVERIFY(!result.ok);
        QVERIFY(document.blockCount() < 10'000);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and message boxes need.
QTEST_MAIN(TestFileSafety)
#include "test_filesafety.moc"
