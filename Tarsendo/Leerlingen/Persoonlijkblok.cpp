/*
 * Builds a card of form rows and keeps it in step with a shared working copy in both directions.
 * An edit by the user goes through `wijzig` into the copy, and the copy's `gewijzigd` signal leads
 * to `toon`, which brings the fields and the error look of the name rows up to date. Because
 * `toon` writes only what differs, the round trip ends there.
 */
#include "Tarsendo/Leerlingen/Persoonlijkblok.h"

#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The object name lets the field be found with `findChild` or picked out in a style sheet.
QLineEdit* kaalveld(const QString& naam, const QString& prompt) {
    QLineEdit* veld = Tekstveld::kaalVeld(prompt);
    veld->setObjectName(naam);
    return veld;
}

} // namespace

Persoonlijkblok::Persoonlijkblok(Leerlingkopie& kopie, QWidget* ouder) : QWidget(ouder), m_kopie(kopie) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    kolom->addWidget(new Kaartkop(u"Persoonlijk"_s, u"person"_s));

    m_voornaam = kaalveld(u"voornaam"_s, u"Voornaam"_s);
    m_familienaam = kaalveld(u"familienaam"_s, u"Familienaam"_s);
    // The date field receives its value here, while the text fields stay empty until the `toon`
    // call at the end of the constructor.
    m_geboortedatum = new Optioneeldatumveld(kopie.leerling().geboortedatum, false, geboortedatumBeginBij());
    m_adres = kaalveld(u"adres"_s, u"Straat nummer, postcode gemeente"_s);
    m_vereniging = kaalveld(u"vereniging"_s, u"Bijvoorbeeld de harmonie van het dorp"_s);

    const bool fout = naamOntbreekt(kopie.leerling());
    m_voornaamregel = new Formregel(u"Voornaam"_s, m_voornaam, fout, true);
    m_familienaamregel = new Formregel(u"Familienaam"_s, m_familienaam, fout);
    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    rijen->addWidget(m_voornaamregel);
    rijen->addWidget(m_familienaamregel);
    rijen->addWidget(new Formregel(u"Geboortedatum"_s, m_geboortedatum));
    rijen->addWidget(new Formregel(u"Adres"_s, m_adres));
    rijen->addWidget(new Formregel(u"Vereniging"_s, m_vereniging));
    kolom->addLayout(rijen);
    // Given more height than it needs, the card keeps its content at the top.
    kolom->addStretch(1);

    // The names are kept as typed; only the optional texts turn empty into no value.
    connect(m_voornaam, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_kopie.wijzig([&](Leerling& l) { l.voornaam = t; }); });
    // `textEdited` fires for the user's typing and not for `setText`, unlike `textChanged`. Text
    // that `toon` puts into a field is therefore not written back to the copy as an edit.
    connect(m_familienaam, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_kopie.wijzig([&](Leerling& l) { l.familienaam = t; }); });
    connect(m_geboortedatum, &Optioneeldatumveld::waardeGewijzigd, this,
            [this](const std::optional<QDateTime>& d) {
                m_kopie.wijzig([&](Leerling& l) { l.geboortedatum = d; });
            });
    connect(m_adres, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_kopie.wijzig([&](Leerling& l) { l.adres = optioneleTekst(t); }); });
    connect(m_vereniging, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_kopie.wijzig([&](Leerling& l) { l.vereniging = optioneleTekst(t); });
    });
    connect(&m_kopie, &Leerlingkopie::gewijzigd, this, &Persoonlijkblok::toon);
    // Needed once by hand, since no change signal has come yet and the text fields would otherwise
    // stay blank.
    toon();
}

// There is no trimming: "" gives no value, but a single space is kept as a value. Trimming here
// would make the copy differ from the field during typing, and `toon` would then take away the
// space just typed.
std::optional<QString> Persoonlijkblok::optioneleTekst(const QString& tekst) {
    if (tekst.isEmpty())
        return std::nullopt;
    return tekst;
}

// Looks at the full name, so one of the two names is enough to clear the error on both rows. This
// is milder than `NieuweLeerlingModel::ontbrekend`, which asks for each name separately.
bool Persoonlijkblok::naamOntbreekt(const Leerling& leerling) {
    return leerling.volledigeNaam().isEmpty();
}

void Persoonlijkblok::toon() {
    const Leerling& l = m_kopie.leerling();
    // A field only changes when the copy says something else than it shows, so typing is left alone.
    Tekstveld::zetTekst(m_voornaam, l.voornaam);
    Tekstveld::zetTekst(m_familienaam, l.familienaam);
    // Compares the optionals as a whole, so a date that was removed from the copy is also removed
    // from the field.
    if (m_geboortedatum->waarde() != l.geboortedatum)
        m_geboortedatum->zetWaarde(l.geboortedatum);
    Tekstveld::zetTekst(m_adres, l.adres.value_or(QString()));
    Tekstveld::zetTekst(m_vereniging, l.vereniging.value_or(QString()));
    // Worked out again at each change, since typing in either name field can alter the state of
    // both rows.
    const bool fout = naamOntbreekt(l);
    m_voornaamregel->zetFout(fout);
    m_familienaamregel->zetFout(fout);
}
