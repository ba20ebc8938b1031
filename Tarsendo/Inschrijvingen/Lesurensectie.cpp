/*
 * Draws the lesson hours of one enrolment and passes what the user does on to a
 * `LesurensectieModel`. The widgets are made once in the constructor; after that `toon` is the one
 * place that fills them, at the start and again at each `gewijzigd` of the model. Drops, hovering
 * and the stock button change the model or call a callback and leave the redrawing to that signal.
 * Taking an hour out goes through a confirmation question built by the model. Only the rows are
 * thrown away and rebuilt, and only when their contents differ from what is on screen.
 */
#include "Tarsendo/Inschrijvingen/Lesurensectie.h"

#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Wisknop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* tekst(const QString& inhoud, const QFont& letter, const QColor& kleur, QWidget* ouder = nullptr) {
    QLabel* label = tekstlabel(inhoud, letter, kleur);
    label->setParent(ouder);
    return label;
}

// Works on a copy of the label's palette, so the other roles keep their colour; `WindowText` is
// the role a `QLabel` draws its text in.
void kleur(QLabel* label, const QColor& kleur) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
}

} // namespace

void Lesurensectie::Lijst::zetGemikt(bool gemikt) {
    // `toon` passes the hover state at each change of the model, so an unchanged value must not
    // cost a repaint.
    if (m_gemikt == gemikt)
        return;
    m_gemikt = gemikt;
    update();
}

void Lesurensectie::Lijst::paintEvent(QPaintEvent*) {
    if (!m_gemikt)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palet::accent(), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the path, so half of it falls outside the rectangle. Moving
    // each side 1 inwards keeps the whole stroke within the widget: at a width of 200 the path
    // runs from 1 to 199 and the stroke from 0 to 200.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
}

Lesurensectie::Lesurensectie(LesurensectieModel& model, OpenVoorraad openVoorraad, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_openVoorraad(std::move(openVoorraad)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(5);

    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(0, 0, 0, 0);
    m_titel = tekst(QString(), Letters::callout(), Palet::secundair(), this);
    kop->addWidget(m_titel);
    kop->addStretch(1);
    m_voorraadknop =
        new Pilknop(LesurensectieModel::voorraadknop, u"plus"_s, Pilknop::Stijl{true, false, false});
    m_voorraadknop->setToolTip(LesurensectieModel::voorraadhulp);
    kop->addWidget(m_voorraadknop);
    lagen->addLayout(kop);

    m_lijst = new Lijst(this);
    auto* lijstlagen = new QVBoxLayout(m_lijst);
    // Room for the hover border around the rows.
    lijstlagen->setContentsMargins(4, 4, 4, 4);
    lijstlagen->setSpacing(8);
    m_rijen = new QVBoxLayout;
    m_rijen->setContentsMargins(0, 0, 0, 0);
    m_rijen->setSpacing(8);
    lijstlagen->addLayout(m_rijen);
    m_hint = tekst(QString(), Letters::body(), Palet::tertiair(), m_lijst);
    m_hint->setWordWrap(true);
    lijstlagen->addWidget(m_hint);
    lagen->addWidget(m_lijst);

    m_melding = tekst(QString(), Letters::caption(), Palet::rood(), this);
    m_melding->setWordWrap(true);
    lagen->addWidget(m_melding);

    // The drop target gets two callbacks: one for the dropped ids, whose position is ignored
    // because the order of hours is not chosen by dropping, and one for the hover state. Both must
    // exist before the first `toon`, which already addresses `m_sleepvak`.
    m_sleepvak = new Sleepvak(
        m_lijst, m_model.sleepActief(), [this](const QStringList& ids, QPoint) { return neem(ids); },
        [this](bool gemikt) { m_model.zetGemikt(gemikt); });
    m_vraag = new Verwijderingsvraag(this);

    // The callback is read at the click and not copied into the lambda, so one set later through
    // `zetOpenVoorraad` takes effect without a new connection.
    connect(m_voorraadknop, &QAbstractButton::clicked, this, [this] {
        if (m_openVoorraad)
            m_openVoorraad(LeerlingficheModel::Rechterkolom::lesuren);
    });
    connect(&m_model, &LesurensectieModel::gewijzigd, this, &Lesurensectie::toon);
    // Comes after the connection and after the widgets are made, because a changed value makes the
    // model emit and so runs `toon` at once. The explicit call below is still needed for when the
    // value does not change and nothing is emitted.
    m_model.zetVoorraadknop(bool(m_openVoorraad));
    toon();
}

void Lesurensectie::zetOpenVoorraad(OpenVoorraad openVoorraad) {
    m_openVoorraad = std::move(openVoorraad);
    // The button follows from whether there is a callback: an empty function hides it, through the
    // model's signal and `toon`. The model also words its hint by this flag.
    m_model.zetVoorraadknop(bool(m_openVoorraad));
}

bool Lesurensectie::neem(const QStringList& lesuurIds) {
    // Nothing is redrawn here: the model emits after a refusal as well, so the message appears
    // through `toon`.
    return m_model.neem(lesuurIds);
}

void Lesurensectie::bouwRijen() {
    const QList<LesurensectieModel::Rij> rijen = m_model.rijen();
    // Hovering also emits `gewijzigd`, so without this comparison a drag across the list would
    // rebuild the rows at each change of state. `m_gebouwd` tells a first pass from a list that
    // was already shown empty.
    if (m_gebouwd && rijen == m_getoond)
        return;
    m_gebouwd = true;
    m_getoond = rijen;
    // These pointers refer to buttons inside the rows deleted below, so the list is emptied along
    // with them.
    m_wisknoppen.clear();
    // `takeAt` hands over the layout item but not the widget in it, which belongs to `m_lijst`;
    // both have to be deleted.
    while (QLayoutItem* item = m_rijen->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QFont klein = Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
    for (const LesurensectieModel::Rij& rij : rijen) {
        auto* regel = new QWidget(m_lijst);
        auto* regellagen = new QHBoxLayout(regel);
        regellagen->setContentsMargins(0, 0, 0, 0);
        regellagen->setSpacing(10);
        auto* regels = new QVBoxLayout;
        regels->setSpacing(1);
        regels->addWidget(tekst(rij.inhoud.dag, Letters::callout(QFont::Medium), Palet::primair(), regel));
        auto* plaats = new QHBoxLayout;
        plaats->setSpacing(5);
        plaats->addWidget(new Academiestip(rij.inhoud.academie, 7, regel), 0, Qt::AlignVCenter);
        plaats->addWidget(tekst(rij.inhoud.plaats, klein, Palet::secundair(), regel));
        plaats->addWidget(tekst(rij.inhoud.bezetting, klein, Palet::secundair(), regel));
        plaats->addStretch(1);
        regels->addLayout(plaats);
        regellagen->addLayout(regels, 1);
        // The hour is captured by value because `rij` refers to a list that is gone when the
        // button is pressed.
        auto* wis = new Wisknop(
            LesurensectieModel::wishulp, [this, uur = rij.uur] { m_vraag->vraag(m_model.uithalen(uur)); },
            regel);
        regellagen->addWidget(wis, 0, Qt::AlignVCenter);
        m_wisknoppen.append(wis);
        m_rijen->addWidget(regel);
    }
}

void Lesurensectie::toon() {
    zetTekst(m_titel, m_model.titel());
    m_voorraadknop->setVisible(m_model.toontVoorraadknop());
    bouwRijen();
    const std::optional<LesurensectieModel::Hint> hint = m_model.hint();
    m_hint->setVisible(hint.has_value());
    if (hint) {
        // The text and font of a hidden hint are left as they were; they are set again before it
        // is next shown with a value.
        m_hint->setText(hint->tekst);
        m_hint->setFont(hint->maat == LesurensectieModel::Hint::Maat::caption ? Letters::caption()
                                                                              : Letters::body());
        kleur(m_hint, Palet::tertiair());
    }
    m_sleepvak->zetActief(m_model.sleepActief());
    m_lijst->zetGemikt(m_model.uurWordtGemikt());
    m_melding->setVisible(m_model.uurmelding().has_value());
    m_melding->setText(m_model.uurmelding().value_or(QString()));
}
