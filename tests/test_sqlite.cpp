// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sqlitehandles.h"

#include <QtTest>

#include <sqlcipher/sqlite3.h>

using namespace orvinel;

namespace
{

// A connection of the test's own, so that closing it can tell whether a statement was left.
sqlite3* openMemory()
{
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) return nullptr;
    sqlite3_exec(db, "create table t (x)", nullptr, nullptr, nullptr);
    return db;
}

} // namespace

class TestSqlite : public QObject
{
    Q_OBJECT
private slots:
    // Moving hands the statement on, a move onto a statement finalizes the one it held, and
    // nothing is finalized twice: the connection then closes with nothing left open.
    void movingLeavesNothingOpen()
    {
        sqlite3* db = openMemory();
        QVERIFY(db);
        {
            sqlite::Statement first(db, "insert into t values (1)");
            sqlite::Statement second(db, "select x from t");
            QVERIFY(first && second);
            sqlite::Statement moved(std::move(first));
            QVERIFY(!first);
            QCOMPARE(moved.step(), SQLITE_DONE);
            moved = std::move(second);
            QVERIFY(!second);
            QCOMPARE(moved.step(), SQLITE_ROW);
            QCOMPARE(moved.int64At(0), 1);

            int rc = SQLITE_OK;
            sqlite::Statement broken(db, "selec x from t", &rc);
            QCOMPARE(rc, SQLITE_ERROR);
            QVERIFY(!broken);
            QCOMPARE(broken.step(), SQLITE_MISUSE);
            QCOMPARE(sqlite::errorText(db), QStringLiteral("near \"selec\": syntax error"));
        }
        QCOMPARE(sqlite3_close(db), SQLITE_OK);
    }

    // Values bind as the reading databases' statements have always bound them.
    void bindsByType_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("null") << QVariant() << "null" << QVariant();
        QTest::newRow("int") << QVariant(7) << "integer" << QVariant::fromValue<qlonglong>(7);
        QTest::newRow("long long") << QVariant::fromValue<qlonglong>(1LL << 40) << "integer"
                                   << QVariant::fromValue<qlonglong>(1LL << 40);
        QTest::newRow("text") << QVariant(QStringLiteral("Čađa ß")) << "text"
                              << QVariant(QStringLiteral("Čađa ß"));
        QTest::newRow("double as text")
            << QVariant(1.5) << "text" << QVariant(QStringLiteral("1.5"));
    }
    void bindsByType()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        QFETCH(QVariant, read);
        sqlite3* db = openMemory();
        QVERIFY(db);
        sqlite::Connection owner(db);
        sqlite::Statement insert(db, "insert into t values (?)");
        insert.bind(1, value);
        QCOMPARE(insert.step(), SQLITE_DONE);
        sqlite::Statement select(db, "select typeof(x), x from t");
        QCOMPARE(select.step(), SQLITE_ROW);
        QCOMPARE(select.textAt(0), stored);
        QCOMPARE(select.valueAt(1), read);
        QCOMPARE(select.isNull(1), !read.isValid());
    }
};

QTEST_GUILESS_MAIN(TestSqlite)
#include "test_sqlite.moc"
