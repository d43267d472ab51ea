// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace orvinel
{

class UserDialogs;
class Settings;

// A link of the contact window: its text or its picture, clicked like a button.
class LinkButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Look { Text, MailPicture, WebPicture };
    LinkButton(Look look, QWidget* parent = nullptr);
    // The text wraps this many pixels short of the right edge, clear of a picture beside it.
    void setRightInset(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    int rightInset_ = 0;
};

// The contact window: the program, its version and authors, and a mail and a web link that
// lead to the addresses of the user's language.
class ContactWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Link { Mail, Web };

    // Links reach the desktop through the dialogs.
    ContactWindow(UserDialogs& dialogs, const Settings& settings, QWidget* parent = nullptr);

    // The setting that holds the target of a link for a language, and the value it has while
    // it is not set; null for a language that has no target.
    struct Target {
        const char* key;
        const char* builtIn;
    };
    static const Target* target(Link link, const QString& languageCode);
    // Only web and secure web addresses and plain mail addresses (with at most a subject), of
    // at most kLongestAddress characters, are handed on.
    static bool isAllowed(const QUrl& url);
    // Browsers and mail programs take no more; a longer one would open nothing and say nothing.
    static constexpr int kLongestAddress = 2000;
    // The address a link leads to for a language: the stored one, or the built-in one while
    // none is stored. Empty for a language without a target, and for a stored address that
    // may not be opened, which then goes to `rejected`.
    static QUrl address(Link link, const QString& languageCode, QString* rejected = nullptr);

    // Image2 and Label1(0); Image3 and Label1(1).
    void openMail() { openLink(Link::Mail); }
    void openWeb() { openLink(Link::Web); }

    QLabel* programLine() const { return programLine_; }
    LinkButton* mailText() const { return mailText_; }
    LinkButton* webText() const { return webText_; }
    LinkButton* mailPicture() const { return mailPicture_; }
    LinkButton* webPicture() const { return webPicture_; }

private:
    void openLink(Link link);

    UserDialogs& dialogs_;
    const Settings& settings_;
    QLabel* programLine_ = nullptr;
    LinkButton* mailText_ = nullptr;
    LinkButton* webText_ = nullptr;
    LinkButton* mailPicture_ = nullptr;
    LinkButton* webPicture_ = nullptr;
    QWidget* logo_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QString badLinkMessage_;       // %1 the stored address, %2 its setting
    QString noMailProgramMessage_; // %1 the mail address
    QString noBrowserMessage_;     // %1 the web address
};

} // namespace orvinel
