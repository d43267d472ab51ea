// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language layer: one parser for the stored code, one fallback rule, and translations
// that cover every text of the program.
#include "testprogram.h"
#include "languagelayer.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <QXmlStreamReader>

using namespace orvinel;

namespace
{

// The messages of a .ts file that have no finished translation, as "context: source".
QStringList unfinished(const QString& path, int* messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {path + QStringLiteral(": cannot be read")};
    QStringList found;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++*messages;
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (!type.isEmpty() || xml.readElementText().isEmpty())
                found << context + QStringLiteral(": ") + source;
        }
    }
    if (xml.hasError()) found << path + QStringLiteral(": ") + xml.errorString();
    return found;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void parser_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        QTest::newRow("hrv") << "hrv" << int(Language::Croatian);
        QTest::newRow("germ") << "germ" << int(Language::German);
        QTest::newRow("engl") << "engl" << int(Language::English);
        QTest::newRow("upper case") << "HRV" << int(Language::None);
        QTest::newRow("empty") << "" << int(Language::None);
        QTest::newRow("blank before") << " engl" << int(Language::None);
        QTest::newRow("two codes") << "engl,hrv" << int(Language::None);
        QTest::newRow("locale name") << "de" << int(Language::None);
    }
    void parser()
    {
        QFETCH(QString, code);
        QFETCH(int, language);
        QCOMPARE(int(languageFromCode(code)), language);
        // Back to the stored code: the same code for a language, empty for none.
        QCOMPARE(codeOf(languageFromCode(code)), Language(language) == Language::None ? "" : code);
        testsupport::setLanguage(code);
        QCOMPARE(testsupport::app().program.settings().languageCode(), code); // kept as typed
        QCOMPARE(int(testsupport::app().program.settings().language()), language);
        QCOMPARE(testsupport::app().program.settings().languageMatched(), Language(language) != Language::None);
    }

    // With no match every text keeps its Croatian source, except the document window's
    // messages, which speak English; the same rule holds for the translators installed and
    // for a text asked for in a named language.
    void fallback_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("shown");
        const QByteArray overwrite = "Postoji datoteka s istim imenom. Prepisati?";
        const QByteArray topic = "O geomanciji";
        QTest::newRow("message, none") << "xx" << QByteArray(kEnglishFallbackContext) << overwrite
                                       << "There is a file with the same name. Overwrite?";
        QTest::newRow("message, hrv") << "hrv" << QByteArray(kEnglishFallbackContext) << overwrite
                                      << QString::fromUtf8(overwrite);
        QTest::newRow("message, germ")
            << "germ" << QByteArray(kEnglishFallbackContext) << overwrite
            << QString::fromUtf8(
                   "Eine Datei mit diesem Namen ist bereits vorhanden. Überschreiben?");
        QTest::newRow("caption, none")
            << "xx" << QByteArray("orvinel::HelpWindow") << topic << "O geomanciji";
        QTest::newRow("caption, hrv: the menu's own spelling")
            << "hrv" << QByteArray("orvinel::HelpWindow") << topic << "O geomanciji!";
        QTest::newRow("caption, engl")
            << "engl" << QByteArray("orvinel::HelpWindow") << topic << "What is geomancy?";
        QTest::newRow("not translated at all")
            << "engl" << QByteArray("orvinel::HelpWindow") << QByteArray("Fonts") << "Fonts";
    }
    void fallback()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, shown);
        testsupport::setLanguage(code);
        QCOMPARE(QCoreApplication::translate(context, source), shown);
        QCOMPARE(translateIn(languageFromCode(code), context, source), shown);
        // Another language in force changes nothing for a text asked for by name.
        testsupport::setLanguage(code == QLatin1String("germ") ? "engl" : "germ");
        QCOMPARE(translateIn(languageFromCode(code), context, source), shown);
    }

    // Qt's own buttons follow the layer too, and a new language replaces the old one's.
    void qtTranslationFollows()
    {
        QVERIFY(testsupport::setLanguage("germ"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        QVERIFY(testsupport::setLanguage("xx"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    // Every text of the program has a finished translation in every language, and lupdate
    // finds no text the .ts files do not hold.
    void translationsAreComplete_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* name : {"orvinel_hr.ts", "orvinel_de.ts", "orvinel_en.ts"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void translationsAreComplete()
    {
        QFETCH(QString, file);
        const QDir source(QStringLiteral(ORVINEL_SOURCE_DIR));
        int messages = 0;
        QStringList missing =
            unfinished(source.filePath(QStringLiteral("i18n/") + file), &messages);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        QVERIFY(messages > 100);

        // lupdate over a copy: a text added to the code without a translation shows up as
        // unfinished there.
        QTemporaryDir temp;
        const QString copy = temp.filePath(file);
        QVERIFY(QFile::copy(source.filePath(QStringLiteral("i18n/") + file), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setWorkingDirectory(source.path());
        lupdate.start(QStringLiteral(ORVINEL_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                       QStringLiteral("app"), QStringLiteral("report"), QStringLiteral("ui"),
                       QStringLiteral("windows"), QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        int updated = 0;
        missing = unfinished(copy, &updated);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        QCOMPARE(updated, messages);
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
