// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contactwindow.h"
#include "languagelayer.h"
#include "settingsstore.h"
#include "settings.h"
#include "startup.h"
#include "testprogram.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "testsupport.h"

using namespace orvinel;

// Links are routed through the shared dialogs object, so replacing its url callback lets the tests
// record every address instead of launching anything.
class TestContact : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Every address handed to the url callback is appended here in order; init empties it before
    // each test.
    QList<QUrl> opened_;

    // The language is set before the window is made, so its texts are read in that language; the
    // returned pointer deletes the window at the end of each test.
    std::unique_ptr<ContactWindow> open(const QString& language)
    {
        testsupport::setLanguage(language);
        return std::make_unique<ContactWindow>(testsupport::app().dialogs,
                                               testsupport::app().program.settings());
    }

private slots:
    void initTestCase()
    {
        testsupport::useTemporaryProgram(dir_);
        // The callback returns true, reporting the link as opened, so no notice about a missing
        // handler is shown.
        testsupport::app().dialogs.url = [this](const QUrl& url) {
            opened_ << url;
            return true;
        };
    }
    void init()
    {
        // init runs before every test; removing the Opcije group drops any address a previous test
        // stored with SettingsStore::write.
        opened_.clear();
        // No stored addresses: the built-in ones apply.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "geomancija", "geomancija")
            .remove("Opcije");
    }

    void programLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("mailText");
        QTest::addColumn<QString>("webText");
        QTest::addColumn<QString>("title");
        QTest::newRow("hrv") << "hrv"
                             << "Orvinel 1.0\nAutori: razvijatelji Orvinela "
                             << "Za informacije javite nam se e-poštom"
                             << "... ili nas posjetite na internetu:"
                             << "Kontakt";
        QTest::newRow("germ") << "germ"
                              << "Orvinel 1.0\nAutoren: die Orvinel-Entwickler "
                              << "Schreiben Sie uns eine Mail, wenn Sie zusätzliche Infos "
                                 "brauchen!"
                              << "... oder besuchen Sie uns im Internet:"
                              << "Kontakt";
        QTest::newRow("engl") << "engl"
                              << "Orvinel 1.0\nAuthors: the Orvinel developers "
                              << "Send us an email if you would like more information!"
                              << "... or visit us on the Internet:"
                              << "Contact";
        // The code is matched with its case, so "Engl" is unknown: the labels fall back to
        // Croatian and the program line loses its authors word but keeps the blank after the line
        // break.
        QTest::newRow("no match: Croatian labels, no authors word")
            << "Engl"
            << "Orvinel 1.0\n razvijatelji Orvinela "
            << "Za informacije javite nam se e-poštom"
            << "... ili nas posjetite na internetu:"
            << "Kontakt";
    }
    void programLine()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        QFETCH(QString, mailText);
        QFETCH(QString, webText);
        QFETCH(QString, title);
        auto w = open(language);
        QCOMPARE(w->windowTitle(), title);
        // The object name stays "Kontakt" whatever the language.
        QCOMPARE(w->objectName(), QString("Kontakt"));
        QCOMPARE(w->programLine()->text(), line);
        QCOMPARE(w->mailText()->text(), mailText);
        QCOMPARE(w->webText()->text(), webText);
        // The mail picture's accessible name is the mail text, so the picture alone is described
        // the same way.
        QCOMPARE(w->mailPicture()->accessibleName(), mailText);
        QCOMPARE(w->webPicture()->cursor().shape(), Qt::PointingHandCursor);
        // The window's lines are bold; the program's own font stays as it was.
        QVERIFY(!testsupport::app().program.settings().sharedFont().bold());
        QVERIFY(w->programLine()->font().bold());
    }

    void linkRouting_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("web");
        // Each language has its own web page; German and English share one mail address, Croatian
        // has another.
        QTest::newRow("hrv") << "hrv"
                             << "mailto:kontakt@example.org"
                             << "https://www.example.org/hr/";
        QTest::newRow("germ") << "germ"
                              << "mailto:info@example.org"
                              << "https://www.example.org/de/";
        QTest::newRow("engl") << "engl"
                              << "mailto:info@example.org"
                              << "https://www.example.org/en/";
        // For an unknown language code neither link opens anything.
        QTest::newRow("no match opens nothing") << "xx"
                                                << ""
                                                << "";
    }
    void linkRouting()
    {
        QFETCH(QString, language);
        QFETCH(QString, mail);
        QFETCH(QString, web);
        auto w = open(language);
        // The text and the picture of a link lead to the same address.
        for (QWidget* link :
             {static_cast<QWidget*>(w->mailText()), static_cast<QWidget*>(w->mailPicture())}) {
            opened_.clear();
            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(opened_, mail.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(mail)});
        }
        for (QWidget* link :
             {static_cast<QWidget*>(w->webText()), static_cast<QWidget*>(w->webPicture())}) {
            opened_.clear();
            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(opened_, web.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(web)});
        }
        // The two widgets can also be found by these object names, which must lead to the same
        // objects as the accessors.
        QVERIFY(w->findChild<QWidget*>("Label1(0)") == w->mailText());
        QVERIFY(w->findChild<QWidget*>("Image3") == w->webPicture());
    }

    void settingsOverride()
    {
        // Stored keys override the built-in addresses; the mail value carries blanks around it,
        // which are dropped before the address is opened.
        SettingsStore::write("webgerm", "https://orvinel.example.net/de/start.html");
        SettingsStore::write("posta", "  mailto:hello@orvinel.example.net ");
        auto w = open("germ");
        w->openWeb();
        w->openMail();
        // The order follows the calls: openWeb first, then openMail.
        QCOMPARE(opened_, (QList<QUrl>{QUrl("https://orvinel.example.net/de/start.html"),
                                       QUrl("mailto:hello@orvinel.example.net")}));
        // The German web override leaves the English built-in address in force, since each
        // language has its own key.
        QCOMPARE(ContactWindow::address(ContactWindow::Link::Web, "engl"),
                 QUrl("https://www.example.org/en/"));
    }

    void badAddressesAreNotOpened_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("local file") << "file:///etc/passwd";
        QTest::newRow("a program") << "/usr/bin/xterm";
        QTest::newRow("no scheme") << "www.example.org";
        QTest::newRow("web without host") << "https://";
        QTest::newRow("mail without address") << "mailto:";
        // The 200 KB address must be refused and also shown shortened in the warning.
        QTest::newRow("200 KB address")
            << "https://www.example.org/" + QString("a").repeated(200'000);
        // This address is the full prefix plus kLongestAddress characters, longer than the limit
        // by the length of the prefix.
        QTest::newRow("just too long")
            << "https://www.example.org/" + QString("a").repeated(ContactWindow::kLongestAddress);
    }
    void badAddressesAreNotOpened()
    {
        QFETCH(QString, stored);
        SettingsStore::write("webengl", stored);
        QString rejected;
        // A refused stored value gives an empty QUrl, and the raw stored text is handed back
        // through the out-parameter.
        QCOMPARE(ContactWindow::address(ContactWindow::Link::Web, "engl", &rejected), QUrl());
        QCOMPARE(rejected, stored);

        auto w = open("engl");
        QString message;
        // The warning is read and dismissed as soon as it is up.
        QTimer::singleShot(0, this, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->close();
            }
        });
        w->openWeb();
        QVERIFY(opened_.isEmpty());
        // A long address is shown by its beginning, and the message stays readable.
        QVERIFY2(message.contains(stored.left(200)) && message.contains("\"webengl\""),
                 qPrintable(message.left(500)));
        QVERIFY(message.size() < 400);
    }

    void mailLinks_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("opened");
        // Only a single address with at most a subject is opened; any other query field, a second
        // address, an encoded query or line break, or a fragment is refused.
        QTest::newRow("plain address") << "mailto:info@orvinel.example.net" << true;
        QTest::newRow("with a subject") << "mailto:info@example.org?subject=Orvinel%201.0" << true;
        QTest::newRow("attachment") << "mailto:x@y.org?attach=/etc/passwd" << false;
        QTest::newRow("attachment, other spelling")
            << "mailto:x@y.org?Attachment=~/.ssh/id_rsa" << false;
        QTest::newRow("subject and attachment")
            << "mailto:x@y.org?subject=Hi&attach=/etc/passwd" << false;
        QTest::newRow("copy to another") << "mailto:x@y.org?cc=z@w.org" << false;
        QTest::newRow("body") << "mailto:x@y.org?body=text" << false;
        QTest::newRow("two addresses") << "mailto:x@y.org,z@w.org" << false;
        QTest::newRow("address only in the query") << "mailto:?to=x@y.org" << false;
        QTest::newRow("encoded query") << "mailto:x@y.org%3Fattach=/etc/passwd" << false;
        QTest::newRow("line break") << "mailto:x@y.org%0D%0Abcc:z@w.org" << false;
        QTest::newRow("fragment") << "mailto:x@y.org#top" << false;
        // "mailto:" has 7 characters and the domain part 12, so 7 + (kLongestAddress − 19) + 12
        // equals kLongestAddress exactly and is accepted; one more character is refused.
        QTest::newRow("longest address")
            << "mailto:" + QString("a").repeated(ContactWindow::kLongestAddress - 19) +
                   "@example.org"
            << true;
        QTest::newRow("one character longer")
            << "mailto:" + QString("a").repeated(ContactWindow::kLongestAddress - 18) +
                   "@example.org"
            << false;
    }
    void mailLinks()
    {
        QFETCH(QString, stored);
        QFETCH(bool, opened);
        SettingsStore::write("posta", stored);
        QString rejected;
        QCOMPARE(ContactWindow::address(ContactWindow::Link::Mail, "engl", &rejected),
                 opened ? QUrl(stored) : QUrl());
        // When the address is accepted, nothing is reported as rejected.
        QCOMPARE(rejected, opened ? QString() : stored);

        auto w = open("engl");
        QString message;
        // The timer is armed only when a warning is expected.
        if (!opened) // the warning is read and dismissed as soon as it is up
            QTimer::singleShot(0, this, [&message] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    message = box->text();
                    box->close();
                }
            });
        w->openMail();
        QCOMPARE(opened_, opened ? QList<QUrl>{QUrl(stored)} : QList<QUrl>{});
        // The warning names the "posta" key exactly when the address is refused.
        QCOMPARE(message.contains("\"posta\""), !opened);
    }

    void nothingToOpenALink_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("message");
        QTest::newRow("engl mail, subject left out")
            << "engl" << true
            << "No mail program is set up. Write to us at:\ninfo@orvinel.example.net";
        QTest::newRow("germ web")
            << "germ" << false
            << "Es ist kein Webbrowser eingerichtet. Die Seite finden Sie unter:\n"
               "https://www.example.org/de/";
        QTest::newRow("hrv web") << "hrv" << false
                                 << "Nijedan preglednik weba nije postavljen. Stranicu otvorite "
                                    "na adresi:\nhttps://www.example.org/hr/";
    }
    void nothingToOpenALink()
    {
        QFETCH(QString, language);
        QFETCH(bool, mail);
        QFETCH(QString, message);
        SettingsStore::write("posta", "mailto:info@orvinel.example.net?subject=Orvinel");
        auto& dialogs = testsupport::app().dialogs;
        // The recording callback is saved so it can be put back after the click.
        const auto opens = dialogs.url;
        // Returning false makes every link appear to have no program to open it, which leads to
        // the notice collected in told.
        dialogs.url = [](const QUrl&) { return false; };
        dialogs.told.clear();
        auto w = open(language);
        QTest::mouseClick(mail ? w->mailPicture() : w->webPicture(), Qt::LeftButton);
        // The callback is restored before the comparison, so a failing comparison cannot leave
        // later tests with a callback that opens nothing.
        dialogs.url = opens;
        QCOMPARE(dialogs.told, QStringList{message});
    }

    void registeredAsContactWindow()
    {
        // The program hands out its contact window; the QPointer becomes null once that window is
        // deleted.
        QPointer<QWidget> w = testsupport::app().program.contactWindow();
        QVERIFY(qobject_cast<ContactWindow*>(w));
        w->close();
        // Closing must schedule the window's deletion, since after the deferred deletions are
        // processed the pointer has to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }
};

// The contact window is a widget, so a full QApplication is needed.
QTEST_MAIN(TestContact)
#include "test_contact.moc"
