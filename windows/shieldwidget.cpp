// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shieldwidget.h"

#include "analysistext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace orvinel
{

namespace
{

// One figure of the shield as a reader sees it: static text with a place on the screen.
class FigureAccessible : public QAccessibleInterface
{
public:
    // The interface owns no QObject and keeps no copy of the figure; it stores only the shield and
    // a slot number, and asks the shield for text and place each time, so it always reflects the
    // chart last set.
    FigureAccessible(ShieldWidget* shield, int house) : shield_(shield), house_(house) {}
    // The QPointer turns null when the shield widget is destroyed, so an interface still
    // registered after that reports itself invalid.
    bool isValid() const override { return shield_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    // The shield's interface is the ShieldAccessible built by the factory installed in
    // ShieldWidget's constructor.
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(shield_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Only the Name carries text; figureText returns an empty string for a slot that is not drawn
    // under the current chart.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? shield_->figureText(house_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // figureRect is in widget coordinates, while a reader expects screen coordinates, so the
    // top-left corner is mapped to global and the size kept.
    QRect rect() const override
    {
        const QRect r = shield_->figureRect(house_);
        return QRect(shield_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    int house() const { return house_; }

private:
    QPointer<ShieldWidget> shield_;
    int house_;
};

// The shield: a graphic whose children are its figures, houses 1..15 and the reconciler
// when there is one.
class ShieldAccessible : public QAccessibleWidget
{
public:
    // Every slot from 1 to kNiece + 4 gets a registered interface up front, drawn or not, so each
    // keeps one id for the shield's life; ids_ is indexed by slot minus one, so every slot
    // figureSlots returns must fall in that range.
    explicit ShieldAccessible(ShieldWidget* w) : QAccessibleWidget(w, QAccessible::Graphic)
    {
        for (int h = 1; h <= shield::kNiece + 4; ++h)
            ids_[h - 1] = QAccessible::registerAccessibleInterface(new FigureAccessible(w, h));
    }
    // deleteAccessibleInterface also deletes each FigureAccessible created in the constructor.
    ~ShieldAccessible() override
    {
        for (auto id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }
    ShieldWidget* shield() const { return static_cast<ShieldWidget*>(widget()); }
    // The count follows figureSlots: 15 houses, plus the reconciler when present, plus four nieces
    // under the Fourth Book's placement, so 15, 16, 19 or 20.
    int childCount() const override { return int(shield()->figureSlots().size()); }
    // A child index is a position in reader order and is turned into a slot first; with a
    // reconciler present, index 15 gives the shield::kReconciler slot.
    QAccessibleInterface* child(int index) const override
    {
        const QList<int> drawn = shield()->figureSlots();
        return index >= 0 && index < drawn.size()
                   ? QAccessible::accessibleInterface(ids_[drawn[index] - 1])
                   : nullptr;
    }
    // The search compares interface pointers and checks drawn slots only, so an undrawn niece's
    // interface answers -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QList<int> drawn = shield()->figureSlots();
        for (int i = 0; i < drawn.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[drawn[i] - 1]) == child) return i;
        return -1;
    }
    // x and y are screen coordinates; where figure boxes overlap, the slot met first in reader
    // order wins.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = shield()->mapFromGlobal(QPoint(x, y));
        for (int slot : shield()->figureSlots())
            if (shield()->figureRect(slot).contains(at))
                return QAccessible::accessibleInterface(ids_[slot - 1]);
        return nullptr;
    }

private:
    std::array<QAccessible::Id, shield::kNiece + 4> ids_{};
};

// Any other class name returns nullptr, which leaves that object to Qt's other factories and
// default interfaces.
QAccessibleInterface* shieldFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("orvinel::ShieldWidget") && object->isWidgetType())
        return new ShieldAccessible(static_cast<ShieldWidget*>(object));
    return nullptr;
}

} // namespace

ShieldWidget::ShieldWidget(QWidget* parent) : QWidget(parent)
{
    // The static's one-time initialisation installs the factory once per process, however many
    // shields are built.
    static const bool installed = [] {
        QAccessible::installFactory(shieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("AnalysisShield"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Height for width lets layouts apply heightForWidth, which follows the placement's design
    // height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(tr("Štit"));
}

// Names come from codes for all 15 houses; places 1..12 are numbered houses and 13..15 take the
// past, future and judge words from the analysis texts.
shield::Labels ShieldWidget::labelsFor(const analysis::HouseCodes& codes,
                                       const analysis::ChartAnalysis& found,
                                       const QString& languageCode)
{
    const analysistext::AnalysisTexts& words = analysistext::AnalysisTexts::of(languageCode);
    shield::Labels l;
    const bool fourthBook = found.placement == analysis::HousePlacement::FourthBook;
    for (int h = 1; h <= 15; ++h)
        l.names[h - 1] = FigureTable::name(codes[h - 1], languageCode);
    for (int h = 1; h <= 12; ++h)
        l.places[h - 1] = tr("Kuća %1").arg(h);
    // Under the Fourth Book, the places of houses 3, 12, 9 and 6 become nieces 1..4, and the
    // cadent rows take their figure from found.houses rather than codes; for i = 0 the place reads
    // "Kuća 3 (a + b)" with house 3's two parents.
    if (fourthBook) {
        // The shield's nieces hold no house there; the cadent houses stand in a row of their own.
        const int nieces[4] = {3, 12, 9, 6};
        for (int n = 1; n <= 4; ++n)
            l.places[nieces[n - 1] - 1] = tr("Nećakinja %1").arg(n);
        const int cadent[4] = {3, 6, 9, 12};
        for (int i = 0; i < 4; ++i) {
            const auto parents = analysis::fourthBookParents(cadent[i]);
            l.cadentPlaces[i] =
                tr("Kuća %1 (%2 + %3)").arg(cadent[i]).arg(parents[0]).arg(parents[1]);
            l.cadentNames[i] = FigureTable::name(found.houses[cadent[i] - 1], languageCode);
        }
    }
    l.places[12] = words.get(QStringLiteral("name past"));
    l.places[13] = words.get(QStringLiteral("name future"));
    l.places[14] = words.get(QStringLiteral("name judge"));
    l.reconciler = words.get(QStringLiteral("section reconciler"));
    l.reconcilerName = FigureTable::name(found.reconciler.code, languageCode);
    l.querent = tr("Pitatelj: kuća 1");
    l.quesited = tr("Pitanje: kuća %1").arg(found.perfection.quesited);
    // The first arg fills %1 with the section word and %2 with "kuća %1"; the second arg then
    // fills that inner %1, giving for house 7 "<fortune>: kuća 7".
    l.fortune = QStringLiteral("%1: %2")
                    .arg(words.get(QStringLiteral("section fortune")), tr("kuća %1"))
                    .arg(found.fortune.house);
    l.way = words.get(QStringLiteral("section way"));
    l.denied = tr("Nema ispunjenja");
    l.querentAgain = tr("Vaša figura ponovno");
    l.quesitedAgain = tr("Figura stvari ponovno");
    // figureText indexes this list by int(mode), so its order must match the mode enumeration.
    l.modes = {tr("Zauzeće"), tr("Spoj"), tr("Zamjena"), tr("Prijenos")};
    return l;
}

// The cached figure pixmap is dropped only when codes, language, colour or placement change; a new
// quesited on the same chart keeps it, and only the findings are redrawn.
void ShieldWidget::setChart(const analysis::HouseCodes& codes, const analysis::ChartAnalysis& found,
                            const QString& languageCode)
{
    // The colour is read here, so a colour set by setFigureColour shows from the next setChart on.
    const QColor colour = figureColour_;
    if (codes != picture_.codes || languageCode != language_ || colour != picture_.figure ||
        found.placement != picture_.found.placement)
        figures_ = QPixmap();
    // A new placement changes the shield's proportions.
    const bool reshaped = found.placement != picture_.found.placement;
    language_ = languageCode;
    picture_.codes = codes;
    picture_.found = found;
    picture_.labels = labelsFor(codes, found, languageCode);
    picture_.figure = colour;
    if (reshaped) updateGeometry();
    update();
    // A NameChanged event on the shield prompts readers to re-read the figures' names after the
    // chart changes.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// The chart is analysed afresh with the options given; the width is 1200 and the height is scaled
// by designHeight / kWidth, and figures and findings are painted together on white.
QImage ShieldWidget::reportPicture(const analysis::HouseCodes& codes, int quesited,
                                   const QString& languageCode, const QColor& figureColour,
                                   const analysis::Options& options)
{
    shield::Picture picture;
    picture.codes = codes;
    picture.found = analysis::analyse(codes, quesited, options);
    picture.labels = labelsFor(codes, picture.found, languageCode);
    picture.figure = figureColour;
    // Six inches across at 200 dots an inch.
    const QSize size(1200, int(1200 * shield::designHeight(options.placement) / shield::kWidth));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    shield::paint(p, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

// For house 1 outside the Fourth Book, the result starts "Kuća 1: <name>; Pitatelj: kuća 1", then
// adds mode words, significator repeats, the way and fortune as they apply, joined by "; ".
QString ShieldWidget::figureText(int house) const
{
    const auto& l = picture_.labels;
    const auto& found = picture_.found;
    if (house == shield::kReconciler)
        return found.reconciler.present
                   ? QStringLiteral("%1: %2").arg(l.reconciler, l.reconcilerName)
                   : QString();
    const bool fourthBook = found.placement == analysis::HousePlacement::FourthBook;
    const int nieces[4] = {3, 12, 9, 6};
    // Niece slot kNiece + n stands for house nieces[n - 1]; kNiece + 2 gives house 12, whose place
    // labelsFor already renamed "Nećakinja 2".
    if (house > shield::kNiece && house <= shield::kNiece + 4) {
        if (!fourthBook) return {};
        // A niece drawn apart: what it is, and the way of the point if it passes.
        const int h = nieces[house - shield::kNiece - 1];
        QStringList parts{QStringLiteral("%1: %2").arg(l.places[h - 1], l.names[h - 1])};
        // The way word is added once, even when the house lies on several branches.
        for (int b = 0; b < found.way.count; ++b)
            for (int i = 0; i < found.way.branches[b].length; ++i)
                if (found.way.branches[b].houses[i] == h && !parts.contains(l.way)) parts << l.way;
        return parts.join(QStringLiteral("; "));
    }
    if (house < 1 || house > 15) return {};
    // Under the Fourth Book, houses 3, 6, 9 and 12 use their cadent row (index 0..3); otherwise
    // cadent is -1 and the ordinary place is used.
    const int cadent = fourthBook ? QList<int>{3, 6, 9, 12}.indexOf(house) : -1;
    QStringList parts{
        cadent >= 0 ? QStringLiteral("%1: %2").arg(l.cadentPlaces[cadent], l.cadentNames[cadent])
                    : QStringLiteral("%1: %2").arg(l.places[house - 1], l.names[house - 1])};
    if (house == 1) parts << l.querent;
    // When the quesited is house 1, only the querent line is added.
    if (house == found.perfection.quesited && house != 1) parts << l.quesited;
    for (int i = 0; i < found.perfection.count; ++i) {
        const auto& f = found.perfection.found[i];
        // A house in several perfections gets one mode word for each, repeats included.
        if (f.first == house || f.second == house) parts << l.modes[int(f.mode)];
    }
    for (int i = 0; i < found.significators.count; ++i) {
        const auto& a = found.significators.found[i];
        if (a.house != house) continue;
        if (a.querent) parts << l.querentAgain;
        if (a.quesited) parts << l.quesitedAgain;
    }
    // The way climbs the shield: under the Fourth Book's placement its nieces are not houses.
    if (cadent < 0)
        for (int b = 0; b < found.way.count; ++b)
            for (int i = 0; i < found.way.branches[b].length; ++i)
                if (found.way.branches[b].houses[i] == house && !parts.contains(l.way))
                    parts << l.way;
    if (house == found.fortune.house) parts << l.fortune;
    return parts.join(QStringLiteral("; "));
}

// This order, houses 1..15, then the reconciler, then nieces 1..4, defines the accessible child
// indexes.
QList<int> ShieldWidget::figureSlots() const
{
    QList<int> drawn;
    for (int h = 1; h <= 15; ++h)
        drawn << h;
    if (picture_.found.reconciler.present) drawn << shield::kReconciler;
    if (picture_.found.placement == analysis::HousePlacement::FourthBook)
        for (int n = 1; n <= 4; ++n)
            drawn << shield::kNiece + n;
    return drawn;
}

QRect ShieldWidget::figureRect(int house) const
{
    // toAlignedRect rounds the fractional box outward to whole pixels.
    return shield::figureBox(QRectF(rect()), house, picture_.found.placement).toAlignedRect();
}

// Figures are cached at device-pixel size with the ratio set, so they draw at logical coordinates;
// a 400×320 widget at ratio 2 caches 800×640, and the findings are painted over it on every paint.
void ShieldWidget::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (figures_.isNull()) {
        figures_ = QPixmap(size() * ratio);
        figures_.setDevicePixelRatio(ratio);
        figures_.fill(Qt::transparent);
        QPainter cache(&figures_);
        shield::paintFigures(cache, QRectF(rect()), picture_);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, figures_);
    shield::paintFindings(p, QRectF(rect()), picture_);
}

void ShieldWidget::resizeEvent(QResizeEvent* event)
{
    // Dropping the cache makes the next paint redraw the figures at the new size.
    figures_ = QPixmap();
    QWidget::resizeEvent(event);
}

} // namespace orvinel
