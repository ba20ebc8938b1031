/*
 * Lays out the contact card and keeps it in step with its model. Edits go from the rows and
 * buttons to the model, whose `gewijzigd` signal leads back to `toon`; that reconciles the rows
 * and shows or hides the other parts. Deleting an entry first passes through the deletion
 * question. Inviting opens a separate sheet, whose callback can run after the card is gone and so
 * works through guarded pointers.
 */
#include "Tarsendo/Leerlingen/Contactblok.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Tarsendo/Leerlingen/ContactRij.h"
#include "Tarsendo/Leerlingen/ContactblokModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The orange strip of addresses that may use the portal but were not invited yet.
class Strook : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The half-pixel inset puts the centre of a one-pixel border on pixel centres and keeps it
    // inside the widget: 100 by 40 becomes 99 by 39, starting at 0.5, 0.5.
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        Vorm::afgerond(schilder, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10,
                       Vorm::metDekking(Palet::oranje(), 0.08), Vorm::metDekking(Palet::oranje(), 0.35));
    }
};

QLabel* symbool(const QString& naam, const QColor& kleur, int maat, qreal verhouding) {
    auto* label = new QLabel;
    label->setFixedSize(maat, maat);
    label->setPixmap(Iconen::beeld(naam, kleur, maat, verhouding));
    return label;
}

// A widget that only adds room above its content.
QWidget* metRuimteBoven(QWidget* inhoud, int ruimte, Qt::Alignment uitlijning = {}) {
    auto* vak = new QWidget;
    auto* lagen = new QVBoxLayout(vak);
    lagen->setContentsMargins(0, ruimte, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(inhoud, 0, uitlijning);
    return vak;
}

} // namespace

// The working copy is held by reference and must outlive the card. The model and the deletion
// question get the card as their parent.
Contactblok::Contactblok(Leerlingkopie& kopie, Administratie* administratie,
                         std::shared_ptr<const Deeldienst> delen, QWidget* ouder)
    : QWidget(ouder)
    , m_kopie(kopie)
    , m_administratie(administratie)
    , m_model(new ContactblokModel(kopie, administratie, Klok::systeem(), this, std::move(delen)))
    , m_verwijdering(new Verwijderingsvraag(this)) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);

    auto* knoppen = new QWidget;
    auto* knoplagen = new QHBoxLayout(knoppen);
    knoplagen->setContentsMargins(0, 0, 0, 0);
    knoplagen->setSpacing(6);
    m_email = new Pilknop(u"E-mailadres"_s, u"plus"_s, {.gevuld = true});
    m_telefoon = new Pilknop(u"Telefoon"_s, u"plus"_s, {.gevuld = true});
    m_email->setToolTip(u"Voeg een e-mailadres toe"_s);
    m_telefoon->setToolTip(u"Voeg een telefoonnummer toe"_s);
    knoplagen->addWidget(m_email);
    knoplagen->addWidget(m_telefoon);
    kolom->addWidget(new Kaartkop(u"Contact"_s, u"envelope"_s, knoppen));

    m_geen = tekstlabel(u"Nog geen contactgegevens."_s, Letters::body(), Palet::tertiair());
    m_geen->setContentsMargins(0, 6, 0, 6);
    kolom->addWidget(m_geen);

    m_rijvak = new QWidget;
    m_rijlagen = new QVBoxLayout(m_rijvak);
    m_rijlagen->setContentsMargins(0, 0, 0, 0);
    m_rijlagen->setSpacing(0);
    kolom->addWidget(m_rijvak);

    m_notitie = tekstlabel(m_model->notitie(), Letters::caption(), Palet::tertiair(), true);
    kolom->addWidget(m_notitie);

    // The strip: symbol, text, and the two answers stacked at the end.
    m_strook = new Strook;
    auto* strooklagen = new QHBoxLayout(m_strook);
    strooklagen->setContentsMargins(12, 9, 12, 9);
    strooklagen->setSpacing(10);
    strooklagen->addWidget(symbool(u"envelope.badge"_s, Palet::oranje(), 16, devicePixelRatioF()), 0,
                           Qt::AlignVCenter);
    m_strooktekst = tekstlabel({}, Letters::callout(), Palet::primair(), true);
    m_strooktekst->setObjectName(u"strooktekst"_s);
    strooklagen->addWidget(m_strooktekst, 1);
    auto* antwoorden = new QVBoxLayout;
    antwoorden->setSpacing(4);
    m_uitnodig = new Pilknop(u"Uitnodigen…"_s, {}, {.gevuld = true, .sterkeRand = true});
    m_uitnodig->setToolTip(m_model->uitnodighulp(false));
    antwoorden->addWidget(m_uitnodig, 0, Qt::AlignHCenter);
    auto* doorgegeven = new QPushButton(u"Al doorgegeven"_s);
    doorgegeven->setFlat(true);
    doorgegeven->setFont(Letters::caption());
    doorgegeven->setCursor(Qt::ArrowCursor);
    doorgegeven->setStyleSheet(u"QPushButton { border: none; padding: 0; }"_s);
    doorgegeven->setToolTip(u"Je gaf het portaal al zelf door, zonder mail. Mailen kan later nog met "
                            u"Uitnodiging opnieuw sturen…"_s);
    m_doorgegeven = doorgegeven;
    antwoorden->addWidget(doorgegeven, 0, Qt::AlignHCenter);
    strooklagen->addLayout(antwoorden);
    // The room above belongs to the wrapper, and `toon` hides the wrapper rather than the strip,
    // so no gap remains when there is nothing to invite.
    m_strookvak = metRuimteBoven(m_strook, 4);
    kolom->addWidget(m_strookvak);

    m_opnieuw = new Pilknop(u"Uitnodiging opnieuw sturen…"_s, u"paperplane"_s, {.gevuld = true});
    m_opnieuw->setToolTip(m_model->uitnodighulp(true));
    m_opnieuwvak = metRuimteBoven(m_opnieuw, 2, Qt::AlignLeft);
    kolom->addWidget(m_opnieuwvak);

    connect(m_email, &QAbstractButton::clicked, this, [this] { voegToe(Contactgegeven::Soort::email); });
    connect(m_telefoon, &QAbstractButton::clicked, this,
            [this] { voegToe(Contactgegeven::Soort::telefoon); });
    connect(m_uitnodig, &QAbstractButton::clicked, this, &Contactblok::nodigUit);
    connect(m_opnieuw, &QAbstractButton::clicked, this, &Contactblok::nodigUit);
    connect(doorgegeven, &QAbstractButton::clicked, m_model, &ContactblokModel::alDoorgegeven);
    // The first `toon` is called by hand, because nothing has changed yet to trigger it. It
    // touches nearly every widget made above, so it has to stay at the end.
    connect(m_model, &ContactblokModel::gewijzigd, this, &Contactblok::toon);
    toon();
}

void Contactblok::voegToe(Contactgegeven::Soort soort) {
    // What she types next goes into the new row, not to the button she pressed.
    const QString id = m_model->voegToe(soort);
    // This relies on the model's signal having already rebuilt the rows during the call above. If
    // no row has the new id, the focus stays where it was.
    for (ContactRij* rij : std::as_const(m_rijen))
        if (rij->id() == id)
            rij->waardeveld()->setFocus(Qt::OtherFocusReason);
}

void Contactblok::nodigUit() {
    // One sheet at a time. The pointer is cleared as soon as the sheet finishes, not when it is
    // destroyed, so the card can open a new one straight away.
    if (!m_administratie || m_blad)
        return;
    // Both pointers become null when their object is destroyed. The callback captures these and a
    // copy of the pupil's id, but not the card itself.
    QPointer<ContactblokModel> model = m_model;
    QPointer<Administratie> administratie = m_administratie;
    m_blad = Portaaluitnodigingblad::open(
        *m_administratie, m_kopie.leerling(),
        [model, administratie, id = m_kopie.leerling().id](const QSet<QString>& adressen) {
            // The send ends after the sheet, perhaps after the card: the stamp goes on the pupil as
            // the store holds it now, and on the card's copy while it is open, so its next save keeps it.
            if (!administratie)
                return;
            // The time is read once, so the store and the card's copy carry the same stamp.
            const QDateTime op = administratie->klok().nu();
            administratie->markeerLeerlingPortaalUitgenodigd(id, adressen, op);
            if (model)
                model->markeerPortaalUitgenodigd(adressen, op);
        },
        this);
    // Whatever closes the sheet ends the invitation, also when it is kept for later.
    if (m_blad)
        connect(m_blad, &QDialog::finished, this, [this] { m_blad.clear(); });
}

// Matches the row widgets to the model's entries by id. Shown a, b and wanted a, c: a is reused, c
// is created and b is deleted.
void Contactblok::bouwRijen() {
    const QList<Contactgegeven> rijen = m_model->rijen();
    QStringList ids;
    for (const Contactgegeven& c : rijen)
        ids.append(c.id);
    QStringList getoond;
    for (const ContactRij* rij : std::as_const(m_rijen))
        getoond.append(rij->id());
    // Same ids in the same order: refreshing the rows is enough and the layout is left alone. This
    // is the path for a change within an entry, such as typing.
    if (ids == getoond) {
        for (qsizetype i = 0; i < rijen.size(); ++i)
            m_rijen[i]->toon(rijen[i]);
        return;
    }
    // Entries came, went or moved: the rows that stay are kept, so a field being typed in keeps its
    // text, cursor and focus.
    QList<ContactRij*> oud = m_rijen;
    // `takeAt` hands over the layout item but does not delete its widget. The dividing lines are
    // deleted here and made again below; the rows live on through `oud`. The widget has to be read
    // before its item is deleted.
    while (QLayoutItem* item = m_rijlagen->takeAt(0)) {
        if (qobject_cast<Balklijn*>(item->widget()))
            delete item->widget();
        delete item;
    }
    m_rijen.clear();
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        // A line goes before each row but the first, so three rows get two lines.
        if (i > 0)
            m_rijlagen->addWidget(new Balklijn);
        const Contactgegeven& gegeven = rijen[i];
        ContactRij* rij = nullptr;
        const auto bestaand =
            std::ranges::find_if(oud, [&](const ContactRij* r) { return r->id() == gegeven.id; });
        // The kind must match too, because a row creates its mail and portal ticks only in its
        // constructor.
        if (bestaand != oud.end() && (*bestaand)->soort() == gegeven.soort) {
            rij = *bestaand;
            // Taking the row out of `oud` saves it from the deletion at the end. The pointer is
            // copied first, as erasing invalidates the iterator.
            oud.erase(bestaand);
            rij->toon(gegeven);
        } else {
            // The callback holds the id, not the entry, and looks it up when used. The question
            // then speaks of the current values, and no question comes up if the entry has gone.
            rij = new ContactRij(*m_model, gegeven, [this, id = gegeven.id] {
                if (const auto g = m_model->gegeven(id))
                    m_verwijdering->vraag(m_model->vraagVerwijdering(*g));
            });
        }
        m_rijlagen->addWidget(rij);
        m_rijen.append(rij);
    }
    // What is left in `oud` has no entry any more, or one of another kind that just got a new row.
    qDeleteAll(oud);
}

// Runs after each change in the model, so it derives all visibility from scratch and keeps no
// state of its own.
void Contactblok::toon() {
    bouwRijen();
    const bool leeg = m_model->leeg();
    m_geen->setVisible(leeg);
    m_rijvak->setVisible(!leeg);
    m_notitie->setVisible(m_model->toonNotitie());
    // Asked once and compared twice, so the strip and the resend button never show together; any
    // other answer hides both.
    const auto uitnodiging = m_model->uitnodiging();
    m_strookvak->setVisible(uitnodiging == ContactblokModel::Uitnodiging::strook);
    m_strooktekst->setText(m_model->strooktekst());
    m_opnieuwvak->setVisible(uitnodiging == ContactblokModel::Uitnodiging::opnieuw);
}
