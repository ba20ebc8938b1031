#pragma once

#include "Tarsendo/Hulp/Hulpknop.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <QtMath>

// The texts of a window a teacher cannot read whole: a label or button whose text needs more room
// than it has, neither cut off with "…" nor wrapped; one that a holder cuts off where no scroll bar
// brings it into view; a text or scroll bar that a view laid over the column (the help button,
// the view switch) covers; and a field or label that a layout squeezed below its own height.
namespace afsnijding {

using namespace Qt::StringLiterals;

inline QString widgetnaam(const QWidget& w) {
    QString uit = QString::fromLatin1(w.metaObject()->className());
    if (!w.objectName().isEmpty())
        uit += u'#' + w.objectName();
    return uit;
}

// Whether `w` cuts its own text off with "…" where it is short of room: a button that may become
// narrower than its text needs draws what fits.
inline bool kaptZelfAf(const QWidget& w) {
    if (qobject_cast<const Afkaplabel*>(&w))
        return true;
    const auto* knop = qobject_cast<const QAbstractButton*>(&w);
    return knop && knop->minimumSizeHint().isValid() &&
           knop->minimumSizeHint().width() < knop->sizeHint().width();
}

// Where the text of `w` stands in the window; empty for a widget that shows no text to check.
inline QRect tekstvak(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty())
            return {};
        // A text of several lines fills its room; only what lies over it can cut it.
        if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()) ||
            label->text().contains(u'\n'))
            return label->contentsRect();
        QString tekst = label->text();
        if (const auto* afkap = qobject_cast<const Afkaplabel*>(label))
            tekst = afkap->getoond();
        const QFontMetricsF maten(label->font());
        const QSize nodig(qCeil(maten.horizontalAdvance(tekst)), qCeil(maten.height()));
        const QRect binnen = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                            -label->margin(), -label->margin());
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), nodig, binnen);
    }
    if (const auto* knop = qobject_cast<const QAbstractButton*>(&w)) {
        if (knop->text().isEmpty())
            return {};
        if (kaptZelfAf(*knop))
            return knop->rect();
        // The bare title, without the padding the size hint adds around it; a button that shows only
        // its symbol asks no more than its size hint.
        const QFontMetricsF maten(knop->font());
        const QSize nodig(std::min(knop->sizeHint().width(), qCeil(maten.horizontalAdvance(knop->text()))),
                          std::min(knop->height(), qCeil(maten.height())));
        return QStyle::alignedRect(knop->layoutDirection(), Qt::AlignCenter, nodig, knop->rect());
    }
    if (const auto* balk = qobject_cast<const QScrollBar*>(&w))
        return balk->rect();
    return {};
}

// Whether `lagen` or a layout inside it lays out `w`.
inline bool legtUit(const QLayout& lagen, const QWidget& w) {
    if (lagen.indexOf(&w) >= 0)
        return true;
    for (int i = 0; i < lagen.count(); ++i)
        if (const QLayout* binnen = lagen.itemAt(i)->layout(); binnen && legtUit(*binnen, w))
            return true;
    return false;
}

// Whether `w` lies over the column its parent lays out without being one of the parts it lays out.
// What scrolls is placed by its holder, not laid over it.
inline bool ligtErover(const QWidget& w) {
    // The help button on its way out covers nothing once its fade is done.
    if (const auto* hulp = qobject_cast<const Hulpknop*>(&w); hulp && !hulp->getoond())
        return false;
    const QWidget* ouder = w.parentWidget();
    if (!ouder || w.isWindow() || !ouder->layout() || legtUit(*ouder->layout(), w))
        return false;
    for (const QWidget* boven = ouder; boven && !boven->isWindow(); boven = boven->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(boven))
            return false;
    return true;
}

// Whether `laag` is drawn over `w`: under the holder they share, its branch comes later.
inline bool erboven(const QWidget& laag, const QWidget& w) {
    if (&laag == &w || laag.isAncestorOf(&w) || w.isAncestorOf(&laag))
        return false;
    const QWidget* tak = &laag;
    while (tak->parentWidget() && !tak->parentWidget()->isAncestorOf(&w))
        tak = tak->parentWidget();
    const QWidget* ouder = tak->parentWidget();
    if (!ouder)
        return false;
    const QWidget* andere = &w;
    while (andere->parentWidget() != ouder)
        andere = andere->parentWidget();
    return ouder->children().indexOf(tak) > ouder->children().indexOf(andere);
}

// Whether the teacher can scroll `w` on, out from under what lies over it: a holder that scrolls up
// and down is not at its end yet.
inline bool rolbaarVerder(const QWidget& w) {
    for (const QWidget* ouder = w.parentWidget(); ouder; ouder = ouder->parentWidget())
        if (const auto* rol = qobject_cast<const QAbstractScrollArea*>(ouder->parentWidget());
            rol && rol->viewport() == ouder) {
            const QScrollBar* balk = rol->verticalScrollBar();
            return balk->isVisible() && balk->value() < balk->maximum();
        }
    return false;
}

// Every scroll area of `venster` at its end, to see what the views laid over the columns leave
// of the last texts.
inline void rolNaarEinde(const QWidget& venster) {
    for (QAbstractScrollArea* rol : venster.findChildren<QAbstractScrollArea*>())
        if (rol->isVisible() && rol->window() == &venster)
            rol->verticalScrollBar()->setValue(rol->verticalScrollBar()->maximum());
}

// The word of a wrapping plain-text label that is wider than its line: the label shows only its
// first letters. A zero-width space is a place to break too; a label that cuts itself off says so.
inline QString breedsteWoord(const QWidget& w) {
    const auto* label = qobject_cast<const QLabel*>(&w);
    if (!label || !label->wordWrap() || kaptZelfAf(w) || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return {};
    const QFontMetricsF maten(label->font());
    const int breedte = label->contentsRect().width() - 2 * label->margin();
    for (const QString& woord :
         label->text().split(QRegularExpression(u"[\\s\u200B]+"_s), Qt::SkipEmptyParts))
        if (maten.horizontalAdvance(woord) > breedte + 1)
            return woord;
    return {};
}

// What `venster` shows cut, one line per text.
inline QStringList afgesneden(const QWidget& venster) {
    QStringList fouten;
    QList<const QWidget*> erover;
    QList<std::pair<const QWidget*, QRect>> teksten;
    for (const QWidget* w : venster.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &venster || w->width() <= 0 || w->height() <= 0)
            continue;
        if (ligtErover(*w))
            erover << w;
        const QRect vak = tekstvak(*w);
        if (vak.isEmpty())
            continue;
        const QString wat =
            widgetnaam(*w) + u" \""_s +
            (qobject_cast<const QScrollBar*>(w) ? QString() : w->property("text").toString()) + u'"';
        const auto* afkap = qobject_cast<const Afkaplabel*>(w);
        if (afkap && afkap->getoond() != afkap->text() && !afkap->getoond().endsWith(u'…'))
            fouten << wat + u" afgekapt zonder weglatingsteken"_s;
        if (const QString woord = breedsteWoord(*w); !woord.isEmpty()) {
            fouten << wat + u" breekt \""_s + woord + u"\" af in "_s + QString::number(w->width());
            continue;
        }
        const bool zelfAfgekapt = kaptZelfAf(*w);
        // The text within the widget itself, then within every holder up to the window: sideways
        // unless the holder scrolls sideways, up and down unless it scrolls.
        QRect tekst(w->mapTo(&venster, vak.topLeft()), vak.size());
        const bool eenRegel =
            !qobject_cast<const QLabel*>(w) || vak != static_cast<const QLabel*>(w)->contentsRect();
        if (!zelfAfgekapt && eenRegel && !qobject_cast<const QScrollBar*>(w) &&
            (vak.left() < -1 || vak.right() > w->width() || vak.top() < -2 ||
             vak.bottom() > w->height() + 1)) {
            fouten << wat + u" past niet in "_s + QString::number(w->width()) + u"×"_s +
                          QString::number(w->height());
            continue;
        }
        bool zijwaarts = true;
        for (const QWidget* ouder = w->parentWidget(); ouder && ouder != &venster;
             ouder = ouder->parentWidget()) {
            const auto* rol = qobject_cast<const QAbstractScrollArea*>(ouder->parentWidget());
            const bool kijkvenster = rol && rol->viewport() == ouder;
            if (kijkvenster && rol->horizontalScrollBar()->isVisible())
                zijwaarts = false;
            const QRect houder(ouder->mapTo(&venster, QPoint()), ouder->size());
            const bool uitZij =
                zijwaarts && (tekst.left() < houder.left() - 1 || tekst.right() > houder.right() + 1);
            if (uitZij ||
                (!kijkvenster && (tekst.top() < houder.top() - 2 || tekst.bottom() > houder.bottom() + 2))) {
                fouten << wat + u" afgesneden door "_s + widgetnaam(*ouder);
                break;
            }
            tekst = tekst.intersected(houder);
            if (kijkvenster)
                break;
        }
        teksten.append({w, tekst});
    }
    for (const QWidget* laag : erover) {
        const QRect laagvak(laag->mapTo(&venster, QPoint()), laag->size());
        for (const auto& [w, tekst] : teksten)
            if (tekst.intersects(laagvak) && erboven(*laag, *w) &&
                (qobject_cast<const QScrollBar*>(w) || !rolbaarVerder(*w)))
                fouten << widgetnaam(*w) + u" \""_s + w->property("text").toString() + u"\" onder "_s +
                              widgetnaam(*laag) + u" op "_s + QString::number(laagvak.x()) + u',' +
                              QString::number(laagvak.y()) + u' ' + QString::number(laagvak.width()) +
                              u"×"_s + QString::number(laagvak.height());
    }
    return fouten;
}

// Whether `w` is a field the teacher types or picks in: a text, date or choice field; the text line
// inside a date or choice field is that field's part, laid out by it.
inline bool isVeld(const QWidget& w) {
    if (qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QComboBox*>(&w))
        return true;
    // A text box or list with a border, not a scroll area that only holds a column.
    if (const auto* rol = qobject_cast<const QAbstractScrollArea*>(&w))
        return !qobject_cast<const QScrollArea*>(&w) && rol->frameShape() != QFrame::NoFrame;
    return qobject_cast<const QLineEdit*>(&w) && !qobject_cast<const QAbstractSpinBox*>(w.parentWidget()) &&
           !qobject_cast<const QComboBox*>(w.parentWidget());
}

// The fields and labels of `venster` that a layout gave less room than they need: a text, date or
// choice field lower than its least size, a label lower than its lines at its width, so their letters
// are cut through or a field shows as a flat line; and a field that sticks out at the side of what
// holds it, its border cut off.
inline QStringList geknepen(const QWidget& venster) {
    QStringList fouten;
    for (const QWidget* w : venster.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &venster || w->width() <= 0)
            continue;
        const QString wat = widgetnaam(*w) + u" \""_s + w->property("text").toString() + u'"';
        int nodig = 0;
        const bool veld = isVeld(*w);
        // A label of one line is measured with its text (`afgesneden`); as there, two points of the
        // line's leading may go.
        if (veld && !qobject_cast<const QAbstractScrollArea*>(w))
            nodig = w->minimumSizeHint().height();
        else if (const auto* label = qobject_cast<const QLabel*>(w);
                 label && label->wordWrap() && !label->text().isEmpty())
            nodig = label->heightForWidth(label->width());
        if (nodig > w->height() + 2)
            fouten << wat + u" "_s + QString::number(w->height()) + u" hoog, nodig "_s +
                          QString::number(nodig);
        // A row of choices draws its labels itself: a segment narrower than its label cuts it.
        if (const auto* pil = qobject_cast<const Pilsegmenten*>(w)) {
            const QList<QRectF> vakken = pil->segmentvakken();
            const QStringList namen = pil->namen();
            const QFontMetricsF maten(Letters::callout(QFont::DemiBold));
            for (int i = 0; i < vakken.size() && i < namen.size(); ++i)
                if (maten.horizontalAdvance(namen.at(i)) > vakken.at(i).width())
                    fouten << widgetnaam(*w) + u" \""_s + namen.at(i) + u"\" in "_s +
                                  QString::number(qFloor(vakken.at(i).width()));
        }
        if (!veld)
            continue;
        const QRect vak(w->mapTo(&venster, QPoint()), w->size());
        for (const QWidget* ouder = w->parentWidget(); ouder && ouder != &venster;
             ouder = ouder->parentWidget()) {
            const QRect houder(ouder->mapTo(&venster, QPoint()), ouder->size());
            const auto* rol = qobject_cast<const QAbstractScrollArea*>(ouder->parentWidget());
            const bool kijkvenster = rol && rol->viewport() == ouder;
            // A page that scrolls sideways brings the field's edge into view.
            if (kijkvenster && rol->horizontalScrollBar()->isVisible())
                break;
            if (vak.left() < houder.left() || vak.right() > houder.right()) {
                fouten << wat + u" steekt uit "_s + widgetnaam(*ouder);
                break;
            }
            if (kijkvenster)
                break;
        }
    }
    return fouten;
}

// The pages of `venster` that follow their column's width (a scroll area that sizes its page) and
// are wider than that column all the same: they scroll sideways, their right edge out of view.
inline QStringList breder(const QWidget& venster) {
    QStringList fouten;
    for (const QScrollArea* rol : venster.findChildren<QScrollArea*>())
        if (rol->isVisible() && rol->window() == &venster && rol->widgetResizable() && rol->widget() &&
            rol->horizontalScrollBar()->isVisible())
            fouten << widgetnaam(*rol) + u" scrolt zijwaarts: "_s + widgetnaam(*rol->widget()) + u" is "_s +
                          QString::number(rol->widget()->width()) + u" breed in "_s +
                          QString::number(rol->viewport()->width());
    return fouten;
}

} // namespace afsnijding
