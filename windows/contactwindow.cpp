// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contactwindow.h"

#include "focusstyle.h"

#include "languagelayer.h"
#include "placement.h"
#include "settingsstore.h"
#include "settings.h"
#include "twips.h"
#include "userdialogs.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QUrlQuery>

#include <algorithm>

namespace orvinel
{

namespace
{

const QColor kBlue(0, 0, 255); // &H00FF0000&

constexpr const char* kTitle = "Orvinel";
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

// Addresses under the reserved example domain until whoever ships the program sets its own.
const ContactWindow::Target kCroatianMail{"postahrv", "mailto:kontakt@example.org"};
const ContactWindow::Target kContactMail{"posta", "mailto:info@example.org"};
const ContactWindow::Target kCroatianPage{"webhrv", "https://www.example.org/hr/"};
const ContactWindow::Target kGermanPage{"webgerm", "https://www.example.org/de/"};
const ContactWindow::Target kEnglishPage{"webengl", "https://www.example.org/en/"};

// The decoration at the left: a figure of four rows of points.
class Emblem : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(kBlue, 1.2));
        p.setBrush(QColor(255, 255, 160));
        p.drawRoundedRect(box, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        const int rows[4] = {2, 2, 1, 1};
        const double r = std::min(box.width() / 8.0, box.height() / 14.0);
        for (int row = 0; row < 4; ++row) {
            const double y = box.top() + box.height() * (row + 0.5) / 4.0;
            const double cx = box.center().x();
            const double dx = box.width() / 4.0;
            if (rows[row] == 1) {
                p.drawEllipse(QPointF(cx, y), r, r);
            } else {
                p.drawEllipse(QPointF(cx - dx, y), r, r);
                p.drawEllipse(QPointF(cx + dx, y), r, r);
            }
        }
    }
};

QString programLineText(const QString& authorsWord, const QString& authors)
{
    return QStringLiteral("%1 %2.%3")
               .arg(QLatin1String(kTitle))
               .arg(kMajorVersion)
               .arg(kMinorVersion) +
           QLatin1Char('\n') + authorsWord + QLatin1Char(' ') + authors + QLatin1Char(' ');
}

// The pages and mail addresses of each language: data, not captions.
const LanguageTable<const ContactWindow::Target*> kMail{&kCroatianMail, &kContactMail,
                                                        &kContactMail};
const LanguageTable<const ContactWindow::Target*> kPage{&kCroatianPage, &kGermanPage,
                                                        &kEnglishPage};

} // namespace

LinkButton::LinkButton(Look look, QWidget* parent) : QAbstractButton(parent), look_(look)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkButton::setRightInset(int pixels)
{
    rightInset_ = std::max(0, pixels);
    update();
}

void LinkButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (look_ == Look::Text) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        // The caption's '&' marks its Alt letter, underlined as on any button.
        p.drawText(rect().adjusted(0, 0, -rightInset_, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    } else {
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        p.setPen(QPen(kBlue, 1.5));
        if (look_ == Look::MailPicture) {
            const QRectF env(box.left(), box.top() + box.height() * 0.2, box.width(),
                             box.height() * 0.6);
            p.setBrush(QColor(255, 255, 224));
            p.drawRect(env);
            QPainterPath flap;
            flap.moveTo(env.topLeft());
            flap.lineTo(env.center().x(), env.top() + env.height() * 0.55);
            flap.lineTo(env.topRight());
            p.setBrush(Qt::NoBrush);
            p.drawPath(flap);
        } else {
            p.setBrush(QColor(224, 240, 255));
            p.drawEllipse(box);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(box.center().x() - box.width() / 4, box.top(), box.width() / 2,
                                 box.height()));
            p.drawLine(QPointF(box.center().x(), box.top()),
                       QPointF(box.center().x(), box.bottom()));
            p.drawLine(QPointF(box.left(), box.center().y()),
                       QPointF(box.right(), box.center().y()));
            for (double f : {0.25, 0.75}) {
                const double y = box.top() + box.height() * f;
                const double half = box.width() / 2 * 0.866;
                p.drawLine(QPointF(box.center().x() - half, y),
                           QPointF(box.center().x() + half, y));
            }
        }
    }
    if (hasFocus() && look_ == Look::Text) {
        // The text reaches the widget's edges; a wide frame would lie on it.
        drawThinFocusFrame(&p, QRectF(rect().adjusted(0, 0, -rightInset_, 0)), palette());
    } else if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(0, 0, -rightInset_, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

ContactWindow::ContactWindow(UserDialogs& dialogs, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs), settings_(settings)
{
    setObjectName(QStringLiteral("Kontakt"));
    setWindowTitle(tr("Kontakt"));
    setFixedSize(twips::size(4455, 3150));

    badLinkMessage_ = tr("Adresa u postavci \"%2\" nije ispravna pa se ne otvara:\n%1");
    noMailProgramMessage_ =
        tr("Nijedan program za e-poštu nije postavljen. Napišite nam na adresu:\n%1");
    noBrowserMessage_ =
        tr("Nijedan preglednik weba nije postavljen. Stranicu otvorite na adresi:\n%1");

    // The window's own lines in the program's face, bold; the program's font stays as it is.
    QFont lineFont = settings_.sharedFont();
    lineFont.setBold(true);

    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, kBlue);

    programLine_ = new QLabel(this);
    programLine_->setObjectName(QStringLiteral("Label2"));
    programLine_->setGeometry(twips::rect(240, 120, 4095, 495));
    programLine_->setPalette(blue);
    programLine_->setFont(lineFont);
    programLine_->setText(
        // Without a known language: the Croatian labels and names, no authors word.
        programLineText(settings_.languageMatched() ? tr("Autori:") : QString(),
                        tr("razvijatelji Orvinela")));

    logo_ = new Emblem(this);
    logo_->setObjectName(QStringLiteral("Image1"));
    logo_->setGeometry(twips::rect(240, 1080, 495, 615));

    mailText_ = new LinkButton(LinkButton::Look::Text, this);
    mailText_->setObjectName(QStringLiteral("Label1(0)"));
    mailText_->setGeometry(twips::rect(840, 840, 3615, 735));
    mailText_->setPalette(blue);
    mailText_->setFont(lineFont);
    mailText_->setText(tr("Za informacije javite nam se e-poštom"));

    webText_ = new LinkButton(LinkButton::Look::Text, this);
    webText_->setObjectName(QStringLiteral("Label1(1)"));
    webText_->setGeometry(twips::rect(840, 1560, 3255, 495));
    webText_->setPalette(blue);
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(8.25);
    design.setBold(true);
    webText_->setFont(design);
    webText_->setText(tr("... ili nas posjetite na internetu:"));

    mailPicture_ = new LinkButton(LinkButton::Look::MailPicture, this);
    mailPicture_->setObjectName(QStringLiteral("Image2"));
    mailPicture_->setGeometry(twips::rect(3960, 960, 480, 480));
    webPicture_ = new LinkButton(LinkButton::Look::WebPicture, this);
    webPicture_->setObjectName(QStringLiteral("Image3"));
    webPicture_->setGeometry(twips::rect(3960, 1560, 480, 480));
    // The link texts reach under their pictures; they wrap short of them instead.
    for (LinkButton* b : {mailText_, webText_})
        b->setRightInset(b->geometry().right() - mailPicture_->x() + twips::toPixels(60));

    for (LinkButton* b : {mailText_, mailPicture_})
        connect(b, &QAbstractButton::clicked, this, &ContactWindow::openMail);
    for (LinkButton* b : {webText_, webPicture_})
        connect(b, &QAbstractButton::clicked, this, &ContactWindow::openWeb);
    // Tab follows the screen: each line's text, then the picture beside it.
    setTabOrder(mailText_, mailPicture_);
    setTabOrder(mailPicture_, webText_);
    setTabOrder(webText_, webPicture_);
    mailText_->setAccessibleName(mailText_->text());
    mailPicture_->setAccessibleName(mailText_->text());
    webText_->setAccessibleName(webText_->text());
    webPicture_->setAccessibleName(webText_->text());

    // The close button of the design lies outside the window; Escape does its work.
    backButton_ = new QPushButton(tr("Zatvori"), this);
    backButton_->setObjectName(QStringLiteral("Command1"));
    backButton_->setAccessibleName(backButton_->text());
    backButton_->setGeometry(twips::rect(4680, 5160, 975, 375));
    backButton_->setFocusPolicy(Qt::NoFocus);
    connect(backButton_, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, backButton_, &QPushButton::click);

    placement::centre(this);
}

const ContactWindow::Target* ContactWindow::target(Link link, const QString& languageCode)
{
    const Target* const* t = (link == Link::Mail ? kMail : kPage).select(languageCode);
    return t ? *t : nullptr;
}

// One plain address and at most a subject: other fields (attach, cc, bcc, body, ...) would let
// whoever edits the settings make the mail program attach files or write to others.
static bool isPlainMailLink(const QUrl& url)
{
    static const QRegularExpression address(
        QStringLiteral(R"(^[A-Za-z0-9.!#$%&'*+/=^_`{|}~-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$)"));
    if (url.hasFragment() || !url.authority().isEmpty() ||
        !address.match(url.path(QUrl::FullyDecoded)).hasMatch())
        return false;
    const auto fields = QUrlQuery(url).queryItems();
    return fields.isEmpty() ||
           (fields.size() == 1 &&
            fields.front().first.compare(QLatin1String("subject"), Qt::CaseInsensitive) == 0);
}

bool ContactWindow::isAllowed(const QUrl& url)
{
    if (!url.isValid() || url.isRelative() || url.toEncoded().size() > kLongestAddress)
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return isPlainMailLink(url);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return false;
}

QUrl ContactWindow::address(Link link, const QString& languageCode, QString* rejected)
{
    const Target* t = target(link, languageCode);
    if (!t) return {};
    QString stored = SettingsStore::read(QLatin1String(t->key)).trimmed();
    if (stored.isEmpty()) stored = QLatin1String(t->builtIn);
    const QUrl url(stored, QUrl::StrictMode);
    // The settings file can be edited by anyone: nothing but a mail or web address is handed
    // to the desktop.
    if (!isAllowed(url)) {
        if (rejected) *rejected = stored;
        return {};
    }
    return url;
}

void ContactWindow::openLink(Link link)
{
    QString rejected;
    const QUrl url = address(link, settings_.languageCode(), &rejected);
    if (!rejected.isEmpty()) {
        // A very long address is shown by its beginning: the message must fit on the screen.
        constexpr int kShown = 200;
        const QString shown =
            rejected.size() > kShown ? rejected.left(kShown) + QStringLiteral(" …") : rejected;
        dialogs_.warn(
            this, windowTitle(),
            badLinkMessage_.arg(shown, QLatin1String(target(link, settings_.languageCode())->key)));
    } else if (!url.isEmpty() && !dialogs_.openUrl(url)) {
        // Nothing on this desktop takes the link: the user gets the address to copy instead.
        const bool mail = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
        const QString shown = mail ? url.path(QUrl::FullyDecoded) : url.toString();
        dialogs_.tell(this, windowTitle(),
                      (mail ? noMailProgramMessage_ : noBrowserMessage_).arg(shown));
    }
}

} // namespace orvinel
