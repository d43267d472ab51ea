// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introwindow.h"

#include "chartwidgets.h"
#include "intromusic.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvinel
{

namespace
{

const QColor kBackground(0, 0, 192); // &H00C00000&
const QColor kYellow(255, 255, 0);

// Left, top of the ring points, clockwise from the upper left.
constexpr int kRing[IntroAnimation::kRingPoints][2] = {
    {960, 1680},  {1200, 1320}, {1560, 960},  {1920, 600},  {2400, 360},  {2880, 240},
    {3360, 120},  {3840, 120},  {4320, 240},  {4800, 480},  {5160, 720},  {5520, 1080},
    {5880, 1440}, {6120, 1920}, {6240, 2400}, {6360, 2880}, {6360, 3360}, {6240, 3840},
    {6000, 4320}, {5760, 4800}, {5400, 5160}, {4920, 5400}, {4440, 5640}, {3960, 5760},
    {3480, 5880}, {3000, 5760}, {2520, 5640}, {2040, 5400}, {1560, 5160}, {1200, 4800},
    {960, 4320},  {720, 3840},  {600, 3360},  {600, 2880},  {600, 2460},  {720, 2040}};

// Left, top, width, height of the shutters, four rows of three like a figure's points.
constexpr int kShutters[12][4] = {
    {2280, 960, 975, 975},   {3240, 960, 975, 975},   {4200, 960, 975, 975},
    {2280, 2040, 975, 1000}, {3240, 2040, 975, 1020}, {4200, 2040, 975, 1000},
    {2160, 3120, 975, 1095}, {3240, 3120, 975, 1095}, {4200, 3120, 975, 1095},
    {2160, 4320, 975, 975},  {3120, 4320, 975, 975},  {4200, 4320, 975, 975}};

// The picture box: one of the three pictures, stretched to the box. The drawing is rendered
// on a pool thread: the shutters cover it at first, so the first frame need not wait for it.
class PictureBox : public QWidget
{
public:
    PictureBox(const QString& resource, const QSize& size, qreal dpr, QWidget* parent)
        : QWidget(parent)
    {
        QPointer<PictureBox> self(this);
        QThreadPool::globalInstance()->start([self, resource, size, dpr] {
            QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::transparent);
            QSvgRenderer renderer(resource);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
            p.end();
            QMetaObject::invokeMethod(qApp, [self, image] {
                if (self) {
                    self->image_ = image;
                    self->update();
                }
            });
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image_.isNull()) return;
        QPainter p(this);
        p.drawImage(rect(), image_);
    }

private:
    QImage image_;
};

} // namespace

IntroWindow::IntroWindow(const IntroMusic::Setup& setup, std::unique_ptr<MusicDevice> device,
                         QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      music_(new IntroMusic(setup, std::move(device), this))
{
    // Once closed (at its end, too) the window is never shown again.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("anima"));
    setWindowTitle(QStringLiteral("Orvinel"));
    setFixedSize(twips::size(7290, 6465));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    IntroAnimation& animation = music_->animation();
    animation.load();

    const QRect pictureBox = twips::rect(2280, 960, 2775, 4335);
    picture_ =
        new PictureBox(QStringLiteral(":/pictures/picture%1.svg").arg(animation.pictureChoice()),
                       pictureBox.size(), devicePixelRatioF(), this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(pictureBox);
    picture_->installEventFilter(this);

    for (int i = 0; i < 12; ++i) {
        auto* s = new QLabel(this);
        s->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        shutterPlaces_[i] =
            twips::rect(kShutters[i][0], kShutters[i][1], kShutters[i][2], kShutters[i][3]);
        s->setGeometry(shutterPlaces_[i]);
        s->setAutoFillBackground(true);
        s->setPalette(pal);
        s->installEventFilter(this);
        shutters_[i] = s;
    }
    shutters_[4]->setToolTip(tr("Kliknite ovdje i preskočite uvod!"));

    QPalette ringPalette = pal;
    ringPalette.setColor(QPalette::WindowText, kYellow); // the border of a point
    for (int i = 0; i < IntroAnimation::kRingPoints; ++i) {
        auto* point = new CellShape(this);
        point->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        point->setGeometry(twips::rect(kRing[i][0], kRing[i][1], 375, 375));
        point->setPalette(ringPalette);
        point->setState(kYellow, true);
        point->hide();
        ring_[i] = point;
    }

    for (int t = 0; t < int(timers_.size()); ++t) {
        timers_[t].setInterval(IntroAnimation::kIntervals[t]);
        connect(&timers_[t], &QTimer::timeout, this, [this, t] {
            if (music_) music_->animation().tick(static_cast<IntroAnimation::Timer>(t));
        });
    }
    connect(&animation, &IntroAnimation::changed, this, &IntroWindow::render);
    connect(&animation, &IntroAnimation::finished, this, &IntroWindow::finish);
    render();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

IntroWindow::~IntroWindow()
{
    // Gone before its end: the intro is over, music and all.
    if (!handedOver_ && music_) music_->close();
#ifdef __GLIBC__
    // What the intro held goes back to the system once the main window has settled in: the
    // heaps keep the pages of what was freed (its pictures were drawn on a pool thread,
    // whose heap the main thread never reuses).
    QTimer::singleShot(2000, qApp, [] { malloc_trim(0); });
#endif
}

IntroAnimation& IntroWindow::animation()
{
    return music_->animation();
}

const QTimer& IntroWindow::timer(IntroAnimation::Timer t) const
{
    return IntroMusic::keeps(t) ? music_->timer(t) : timers_[t];
}

MusicDevice* IntroWindow::musicDevice() const
{
    return music_ ? music_->device() : nullptr;
}

void IntroWindow::render()
{
    if (!music_) return;
    const IntroAnimation& animation = music_->animation();
    for (int i = 0; i < 12; ++i)
        shutters_[i]->move(animation.shutterOpen(i)
                               ? QPoint(twips::toPixels(-20000), shutterPlaces_[i].y())
                               : shutterPlaces_[i].topLeft());
    for (int i = 0; i < IntroAnimation::kRingPoints; ++i)
        ring_[i]->setVisible(animation.ringPointVisible(i));
    syncTimers();
}

void IntroWindow::syncTimers()
{
    for (int t = 0; t < int(timers_.size()); ++t) {
        const bool on = music_ && !music_->closed() &&
                        music_->animation().timerEnabled(static_cast<IntroAnimation::Timer>(t));
        if (on && !timers_[t].isActive())
            timers_[t].start();
        else if (!on && timers_[t].isActive())
            timers_[t].stop();
    }
}

void IntroWindow::finish()
{
    handedOver_ = true;
    hide();
    QPointer<IntroWindow> self(this);
    Q_EMIT finished();
    // Nothing of the window is shown again: it goes (its music stays with whoever took it over;
    // shown first, the main window keeps the program from ending with the intro's close).
    if (self) close();
}

void IntroWindow::click()
{
    if (music_) music_->animation().click();
}

void IntroWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &IntroWindow::firstFrameShown);
    }
}

void IntroWindow::mousePressEvent(QMouseEvent*)
{
    click();
}

void IntroWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool IntroWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched != this) {
        click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void IntroWindow::closeEvent(QCloseEvent* event)
{
    // Closed before its end, the intro ends with its music; after the hand-over the music
    // goes on without the window.
    if (!handedOver_ && music_) music_->close();
    for (QTimer& t : timers_)
        t.stop();
    event->accept();
}

} // namespace orvinel
