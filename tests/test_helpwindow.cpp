// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"
#include "startup.h"
#include "languagelayer.h"
#include "mnemonics.h"
#include "readingdatabase.h"
#include "settings.h"
#include "testprogram.h"
#include "twips.h"

#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "testsupport.h"

using namespace orvinel;

namespace
{

QString helpText(int topic)
{
    return QStringLiteral("help topic %1").arg(topic);
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    // A business table with one figure row and, after it, the help record; or with no rows.
    void makeDatabase(const QString& name, bool withRows)
    {
        auto db = ReadingDatabase::create(dir_.filePath(name), kDefaultDatabaseKey);
        QVERIFY(db);
        QVERIFY(db->execute("create table posao (id integer primary key, kuca1 text, kuca2 text, "
                            "kuca3 text, kuca4 text)"));
        if (withRows) {
            QVERIFY(db->execute("insert into posao values (1111, 'a', 'b', 'c', 'd')"));
            QVERIFY(db->execute("insert into posao values (9999, ?, ?, ?, ?)",
                                {helpText(1), helpText(2), helpText(3), helpText(4)}));
        }
    }

    void useDatabase(const QString& name)
    {
        if (testsupport::app().program.database() && testsupport::app().program.database()->path() == dir_.filePath(name)) return;
        // Opened without the check for the full set of reading tables.
        testsupport::app().program.setDatabase(ReadingDatabase::create(dir_.filePath(name), kDefaultDatabaseKey));
        QVERIFY(testsupport::app().program.database());
    }

    std::unique_ptr<HelpWindow> open(const QString& language = "engl")
    {
        testsupport::setLanguage(language);
        return std::make_unique<HelpWindow>(testsupport::app().program);
    }

private slots:
    void initTestCase()
    {
        testsupport::useTemporaryProgram(dir_);
        makeDatabase(QStringLiteral("help.db"), true);
        makeDatabase(QStringLiteral("empty.db"), false);
    }
    void init() { useDatabase(QStringLiteral("help.db")); }
    void cleanupTestCase() { testsupport::app().program.setDatabase(nullptr); }

    void firstTopicWithoutClick_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("hrv") << "hrv"
                             << "Pomoć" << QStringList{"O geomanciji!",
                                                       "Rad s programom!",
                                                       "Geomancija: korak po korak",
                                                       "Afirmacije",
                                                       "Slova",
                                                       "Zatvori"};
        QTest::newRow("germ") << "germ"
                              << "Hilfe"
                              << QStringList{"Über Geomantie!",
                                             "Arbeit mit dem Programm!",
                                             "Geomantie: Erste Schritte",
                                             "Affirmationen",
                                             "Schrift",
                                             "Schließen"};
        QTest::newRow("engl") << "engl"
                              << "Help"
                              << QStringList{"What is geomancy?",
                                             "Working with the program!",
                                             "Geomancy: Step-by-Step",
                                             "Affirmations",
                                             "Fonts",
                                             "Exit"};
        QTest::newRow("no match keeps the design")
            << "xx"
            << "Pomoć"
            << QStringList{"O geomanciji", "Rad s programom", "Geomancija: korak po korak",
                           "Afirmacije",   "Slova",           "Zatvori"};
    }
    void firstTopicWithoutClick()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QStringList, menu);
        auto w = open(language);
        QCOMPARE(w->windowTitle(), caption);
        QStringList entries;
        for (QAction* a : w->menuBar()->actions())
            entries << a->text();
        QCOMPARE(entries, menu);
        QCOMPARE(w->column(), QString("kuca1"));
        QCOMPARE(w->text1()->toPlainText(), helpText(1));
        QVERIFY(w->text1()->isReadOnly());
        QCOMPARE(w->text1()->font().pointSizeF(), 8.25);
    }

    void topicSwitching_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("topic");
        QTest::newRow("mnuRad") << "mnuRad" << 2;
        QTest::newRow("mnuStep") << "mnuStep" << 3;
        QTest::newRow("mnuAfirm") << "mnuAfirm" << 4;
        QTest::newRow("mnuGeom") << "mnuGeom" << 1;
    }
    void topicSwitching()
    {
        QFETCH(QString, action);
        QFETCH(int, topic);
        auto w = open();
        w->findChild<QAction*>("mnuAfirm")->trigger(); // away from the first topic and back
        w->findChild<QAction*>("mnuRad")->trigger();
        w->findChild<QAction*>(action)->trigger();
        QCOMPARE(w->column(), QString("kuca%1").arg(topic));
        QCOMPARE(w->text1()->toPlainText(), helpText(topic));
        QCOMPARE(w->text1()->accessibleName(), mnemonics::plain(w->topicAction(topic)->text()));
    }

    void fontsGrowByTwoPoints()
    {
        auto w = open();
        QAction* fonts = w->findChild<QAction*>("mnuFont");
        for (int i = 0; i < 3; ++i)
            fonts->trigger();
        QCOMPARE(w->text1()->font().pointSizeF(), 14.25);
        QVERIFY(w->text1()->font().bold());
        w->showTopic(3); // the size stays with a new topic
        QCOMPARE(w->text1()->font().pointSizeF(), 14.25);
    }

    void textBoxRule_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("box");
        QTest::newRow("200 less in width, cut at the client's foot")
            << QSize(9000, 6000) << QSize(8940, 5300) << QSize(8800, 5180);
        QTest::newRow("200 less in height when that fits")
            << QSize(9000, 3000) << QSize(8940, 3200) << QSize(8800, 2800);
        QTest::newRow("never negative") << QSize(150, 100) << QSize(90, 0) << QSize(0, 0);
        QTest::newRow("nothing at all") << QSize(0, 0) << QSize(0, 0) << QSize(0, 0);
    }
    void textBoxRule()
    {
        QFETCH(QSize, outer);
        QFETCH(QSize, client);
        QFETCH(QSize, box);
        QCOMPARE(HelpWindow::textBoxSize(outer, client), box);
    }

    void textBoxFollowsTheWindow()
    {
        auto w = open();
        w->show();
        auto expected = [&] {
            const QSize outer = w->frameGeometry().size();
            const QSize client = w->centralWidget()->size();
            const QSize t = HelpWindow::textBoxSize(
                {twips::fromPixels(outer.width()), twips::fromPixels(outer.height())},
                {twips::fromPixels(client.width()), twips::fromPixels(client.height())});
            return QSize(twips::toPixels(t.width()), twips::toPixels(t.height()));
        };
        QCOMPARE(w->text1()->size(), expected());
        w->resize(700, 500);
        QCOMPARE(w->text1()->size(), expected());
        QCOMPARE(w->text1()->width(), w->frameGeometry().width() - twips::toPixels(200));
        w->resize(5, 5);
        QVERIFY(w->text1()->width() >= 0 && w->text1()->height() >= 0);
        QVERIFY(w->text1()->geometry().bottom() <= w->centralWidget()->height());
    }

    void emptyTableShowsAnEmptyBox()
    {
        useDatabase(QStringLiteral("empty.db"));
        auto w = open();
        QCOMPARE(w->text1()->toPlainText(), QString());
        w->showTopic(4);
        QCOMPARE(w->text1()->toPlainText(), QString());
        testsupport::app().program.setDatabase(nullptr); // no database at all
        w->showTopic(2);
        QCOMPARE(w->text1()->toPlainText(), QString());
    }

    void registeredAsFrmHelp()
    {
        QPointer<QWidget> w = testsupport::app().program.helpWindow();
        QVERIFY(qobject_cast<HelpWindow*>(w));
        QCOMPARE(w->objectName(), QString("frmHelp"));
        QVERIFY(w->isHidden());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_helpwindow.moc"
