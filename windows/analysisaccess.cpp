// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysisaccess.h"

#include "accessibility.h"
#include "analysiswindow.h"
#include "focusstyle.h"
#include "shieldpicture.h"
#include "shieldwidget.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextBrowser>

namespace orvinel
{

namespace
{

// The frame round the figure the arrows stand on, drawn over the shield.
class FigureMark : public QWidget
{
public:
    explicit FigureMark(QWidget* shield) : QWidget(shield)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawFocusFrame(&p, QRectF(rect()), palette());
    }
};

// The first section of the analysis (the verdict on the chosen house), its title and words.
QString verdict(const QTextDocument& document)
{
    QStringList words;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const bool heading = b.blockFormat().headingLevel() > 0;
        if (heading && !words.isEmpty()) break;
        if (!b.text().trimmed().isEmpty()) words << b.text().trimmed();
    }
    // The title runs on into its words: "Perfection?" stays a question, "Perfection" takes ':'.
    if (words.size() > 1 && !words[0].back().isPunct()) words[0] += QLatin1Char(':');
    return words.join(QLatin1Char(' '));
}

} // namespace

AnalysisAccess::AnalysisAccess(AnalysisWindow* window)
    : QObject(window), window_(window), shield_(window->shield()), mark_(new FigureMark(shield_))
{
    // The analysis is read line by line: the keyboard moves a caret through it.
    QTextBrowser* text = window->analysisText();
    text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(text, &QTextEdit::textChanged, this, [this, text] {
        accessibility::announce(window_->houseChoice(), verdict(*text->document()));
    });

    // The shield stands left of the text: Tab reaches it first.
    shield_->setFocusPolicy(Qt::StrongFocus);
    shield_->installEventFilter(this);
    QWidget::setTabOrder(window->topicChoice(), shield_); // the two choices stand in one row
    QWidget::setTabOrder(shield_, text);
}

QList<int> AnalysisAccess::figures() const
{
    QList<int> drawn;
    for (int f = 1; f <= shield::kReconciler; ++f)
        if (!shield_->figureText(f).isEmpty()) drawn << f;
    return drawn;
}

void AnalysisAccess::moveTo(int figure)
{
    current_ = figure;
    const QRect r = shield_->figureRect(figure);
    mark_->setGeometry(r.adjusted(-3, -3, 3, 3));
    mark_->setVisible(shield_->hasFocus() && r.isValid());
    accessibility::announce(shield_, shield_->figureText(figure));
}

bool AnalysisAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != shield_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::Resize: {
        const QList<int> drawn = figures();
        if (!drawn.isEmpty()) moveTo(drawn.contains(current_) ? current_ : drawn.first());
        break;
    }
    case QEvent::FocusOut:
        mark_->hide();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QList<int> drawn = figures();
        if (drawn.isEmpty()) break;
        const int at = std::max<int>(0, drawn.indexOf(current_));
        int to = -1;
        switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            to = std::min<int>(at + 1, drawn.size() - 1);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            to = std::max(at - 1, 0);
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = drawn.size() - 1;
            break;
        default:
            break;
        }
        if (to < 0) break;
        moveTo(drawn[to]);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvinel
