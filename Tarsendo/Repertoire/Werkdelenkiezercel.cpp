/*
 * Measures and paints the entries of a list view straight from a Werkdelenkiezermodel, with the
 * index serving as a row number. That row picks a Regel, the Regel points at a work in
 * getoondeWerken, and werkrij or deelregels then supplies the texts, icon and colours. sizeHint
 * and paint share tekstregels, isLaatsteDeel and the spacing constants, so a change in spacing has
 * to be made in both or the texts no longer fit their entry. oogvak works out the eye's square
 * apart from painting, so it can be asked for without a painter.
 */
#include "Tarsendo/Repertoire/Werkdelenkiezercel.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QFontMetrics>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int randRij = 12;      // left and right of a row line
constexpr int randBoven = 8;     // above and below a row line
constexpr int icoonbreedte = 16; // the icon column
constexpr int tussen = 10;       // between icon and texts, and before the eye
constexpr int deelInsprong = 38; // a part list starts under the title
constexpr int deelRand = 4;      // above and below a part entry
constexpr int lijstonder = 8;    // below the last part entry
constexpr int regelafstand = 1;

QFont titelletter() {
    return Letters::body(QFont::Medium);
}

QFont detailletter() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}

QColor kleurVan(Werkdelenkiezermodel::Kleur kleur) {
    switch (kleur) {
    case Werkdelenkiezermodel::Kleur::groen:
        return Palet::groen();
    case Werkdelenkiezermodel::Kleur::secundair:
        return Palet::secundair();
    case Werkdelenkiezermodel::Kleur::accent:
        break;
    }
    return Palet::accent();
}

// Both chevrons share one symbol; tekenIcoon turns it for an opened work.
QString symboolVan(Werkdelenkiezermodel::Icoon icoon) {
    switch (icoon) {
    case Werkdelenkiezermodel::Icoon::chevron:
    case Werkdelenkiezermodel::Icoon::chevronOpen:
        return u"chevron.right"_s;
    case Werkdelenkiezermodel::Icoon::vinkje:
        return u"checkmark"_s;
    case Werkdelenkiezermodel::Icoon::plus:
        break;
    }
    return u"plus"_s;
}

void tekenIcoon(QPainter& schilder, const QRectF& vak, Werkdelenkiezermodel::Icoon icoon,
                Werkdelenkiezermodel::Kleur kleur) {
    schilder.save();
    // The painter turns about its origin, so the box centre is moved there first and back
    // afterwards. A quarter turn clockwise makes the right-pointing chevron point down; save and
    // restore keep the turn from the texts drawn next.
    if (icoon == Werkdelenkiezermodel::Icoon::chevronOpen) {
        schilder.translate(vak.center());
        schilder.rotate(90);
        schilder.translate(-vak.center());
    }
    Iconen::teken(schilder, vak, symboolVan(icoon), kleurVan(kleur));
    schilder.restore();
}

struct Tekstregel {
    QString tekst;
    QFont letter;
    QColor kleur;
};

// The title is always present, so callers may use first() without a check; the other three lines
// appear only when the model gives them. sizeHint adds up the heights of this same list, which
// keeps measure and drawing equal.
QList<Tekstregel> tekstregels(const Werkdelenkiezermodel::Werkrij& rij) {
    QList<Tekstregel> regels{{rij.titel, titelletter(), rij.alErop ? Palet::secundair() : Palet::primair()}};
    if (rij.herkomst)
        regels.append(
            {*rij.herkomst, detailletter(), rij.kastwerk.isGeleend() ? Palet::accent() : Palet::secundair()});
    if (rij.gegevens)
        regels.append({*rij.gegevens, detailletter(), Palet::tertiair()});
    if (rij.delenVoorGraad)
        regels.append({*rij.delenVoorGraad, detailletter(), Palet::secundair()});
    return regels;
}

// Meant for a part entry. With rows work, whole, A, B, work, row 3 (B) is last because row 4 is a
// work again; at the end of the list there is no next row to look at.
bool isLaatsteDeel(const Werkdelenkiezermodel& model, int rij) {
    const auto& regels = model.regels();
    return rij + 1 >= regels.size() || !regels.at(rij + 1).isDeel;
}

} // namespace

Werkdelenkiezercel::Werkdelenkiezercel(Werkdelenkiezermodel& model, QObject* ouder)
    : QStyledItemDelegate(ouder), m_model(&model) {}

QSize Werkdelenkiezercel::sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const {
    // The QPointer turns null once the model is destroyed, and a view may still ask about a row
    // that is gone; both fall back to the standard size.
    if (!m_model || index.row() >= m_model->regels().size())
        return QStyledItemDelegate::sizeHint(optie, index);
    const Werkdelenkiezermodel::Regel& regel = m_model->regels().at(index.row());
    if (regel.isDeel) {
        // The taller of text and icon counts. With a font height of 20 this gives 20 + 8 = 28, and
        // 36 for the last part, whose extra 8 pixels paint leaves blank.
        const int hoogte = std::max(QFontMetrics(Letters::body()).height(), icoonbreedte) + 2 * deelRand;
        return {200, hoogte + (isLaatsteDeel(*m_model, index.row()) ? lijstonder : 0)};
    }
    const auto rij = m_model->werkrij(m_model->getoondeWerken().at(regel.werk));
    int hoogte = 0;
    for (const Tekstregel& tekst : tekstregels(rij))
        hoogte += QFontMetrics(tekst.letter).height() + regelafstand;
    // The loop adds a gap after each line, so the last one is taken off again. Lines of 20 and 15
    // give 21 + 16 - 1 + 16 = 52, and 53 below the first row, where the extra pixel holds the
    // dividing line. The width is not measured from the texts, since paint shortens them to fit.
    return {200, hoogte - regelafstand + 2 * randBoven + (index.row() > 0 ? 1 : 0)};
}

QRect Werkdelenkiezercel::oogvak(const QRect& vak, const QModelIndex& index) const {
    if (!m_model || index.row() >= m_model->regels().size())
        return {};
    const Werkdelenkiezermodel::Regel& regel = m_model->regels().at(index.row());
    if (regel.isDeel)
        return {};
    const auto rij = m_model->werkrij(m_model->getoondeWerken().at(regel.werk));
    if (rij.bekijkbaar.isEmpty())
        return {};
    const int maat = 22;
    // QRect::right() is the last pixel inside, hence the + 1. In an entry from 0 to 639 the eye
    // starts at 639 - 12 - 22 + 1 = 606 and ends at 627, leaving 12 pixels free.
    return {vak.right() - randRij - maat + 1, vak.center().y() - maat / 2, maat, maat};
}

void Werkdelenkiezercel::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                               const QModelIndex& index) const {
    if (!m_model || index.row() >= m_model->regels().size())
        return;
    const Werkdelenkiezermodel& model = *m_model;
    const Werkdelenkiezermodel::Regel& regel = model.regels().at(index.row());
    const Kastwerk& kastwerk = model.getoondeWerken().at(regel.werk);
    QRect vak = optie.rect;
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing);
    // An entry the model's flags leave disabled, one that is on and cannot come off here, gets no
    // hover colour and so does not look clickable.
    const bool zweeft = (optie.state & QStyle::State_MouseOver) && (optie.state & QStyle::State_Enabled);

    if (regel.isDeel) {
        const auto delen = model.deelregels(kastwerk);
        // The entry without a part compares as nullopt and so finds "Heel het werk", the first of
        // the list.
        const auto gevonden =
            std::find_if(delen.cbegin(), delen.cend(), [&](const auto& d) { return d.deel == regel.deel; });
        if (gevonden != delen.cend()) {
            // The blank strip under the last part stays outside this box, so hover colour, icon
            // and text line up as in the other parts.
            QRect regelvak =
                vak.adjusted(deelInsprong, 0, -randRij, isLaatsteDeel(model, index.row()) ? -lijstonder : 0);
            if (zweeft)
                schilder->fillRect(regelvak, Palet::tweedevlak());
            const QRect icoonvak(regelvak.left(), regelvak.center().y() - icoonbreedte / 2, icoonbreedte,
                                 icoonbreedte);
            tekenIcoon(*schilder, QRectF(icoonvak).adjusted(2, 2, -2, -2), gevonden->icoon,
                       gevonden->icoonkleur);
            schilder->setFont(gevonden->deel ? Letters::body() : Letters::body(QFont::Medium));
            schilder->setPen(gevonden->alErop ? Palet::secundair() : Palet::primair());
            const QRect tekstvak = regelvak.adjusted(icoonbreedte + tussen, 0, 0, 0);
            schilder->drawText(
                tekstvak, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(schilder->font()).elidedText(gevonden->label, Qt::ElideRight, tekstvak.width()));
        }
        schilder->restore();
        return;
    }

    const auto rij = model.werkrij(kastwerk);
    if (index.row() > 0) {
        schilder->fillRect(QRect(vak.left(), vak.top(), vak.width(), 1), Palet::randlijn());
        // From here the row starts below the dividing line, so the hover colour does not cover it.
        vak.adjust(0, 1, 0, 0);
    }
    if (zweeft)
        schilder->fillRect(vak, Palet::tweedevlak());
    const QRect binnen = vak.adjusted(randRij, randBoven, -randRij, -randBoven);
    // Taken from the full entry rectangle, not from the one shortened by the line, so that a
    // caller passing the entry's rectangle to oogvak gets exactly the square drawn here.
    const QRect oog = oogvak(optie.rect, index);
    const int rechts = oog.isNull() ? binnen.right() : oog.left() - tussen;

    const QList<Tekstregel> regels = tekstregels(rij);
    // The icon sits on the first line's baseline.
    const QFontMetrics titelmaat(regels.first().letter);
    // The icon is centred in the height of the title line, whatever lines follow: with a title
    // height of 20 it starts 2 pixels lower.
    const QRect icoonvak(binnen.left(), binnen.top() + (titelmaat.height() - icoonbreedte) / 2, icoonbreedte,
                         icoonbreedte);
    tekenIcoon(*schilder, QRectF(icoonvak).adjusted(2, 2, -2, -2), rij.icoon, rij.icoonkleur);

    int y = binnen.top();
    const int links = binnen.left() + icoonbreedte + tussen;
    for (const Tekstregel& tekst : regels) {
        const QFontMetrics maat(tekst.letter);
        schilder->setFont(tekst.letter);
        schilder->setPen(tekst.kleur);
        // In a very narrow entry the right edge can fall before the left one; the width then stays
        // at 0 instead of going negative.
        const QRect regelvak(links, y, std::max(0, rechts - links), maat.height());
        schilder->drawText(regelvak, Qt::AlignLeft | Qt::AlignVCenter,
                           maat.elidedText(tekst.tekst, Qt::ElideRight, regelvak.width()));
        y += maat.height() + regelafstand;
    }
    if (!oog.isNull())
        Iconen::teken(*schilder, QRectF(oog).adjusted(3, 3, -3, -3), u"eye", Palet::secundair());
    schilder->restore();
}
