/*
 * Stacks the blocks of a pupil's lesson sheet in one column and keeps them in step with the model.
 * The constructor builds them from top to bottom; from then on each `gewijzigd` of the model runs
 * `toon()`, which puts the model's state into the widgets. Typing goes the other way, from the
 * rows and the mail button into the model. The width reported from outside decides whether blocks
 * stand side by side, and the rows are rebuilt only when that decision changes.
 */
#include "Tarsendo/Lessen/Lesbladtekst.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Afgelastbanner.h"
#include "Tarsendo/Lessen/Herinneringsbanner.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesmateriaal.h"
#include "Tarsendo/Lessen/Lesveldrijen.h"
#include "Tarsendo/Lessen/Vorigeopdrachtenknop.h"
#include "Tarsendo/Onderdelen/Mailberichtknop.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Ouderportaal/Ouderberichtstrook.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Veld = Lesbladmodel::Veld;

const QString inhoudSleutel = u"tekstvak.lesblad.rij.inhoud"_s;
const QString opmerkingenSleutel = u"tekstvak.lesblad.rij.opmerkingen"_s;
const QString gaatMee = u"Gaat vanzelf mee naar de volgende les."_s;

// The field as the pupil's sheet labels it; the assignment controls stand beside the assignments' label.
Lesveld lesveld(Veld veld, const Lesbladmodel& model, QWidget* opdrachtregel) {
    switch (veld) {
    case Veld::lesinhoud:
        return {u"Lesinhoud"_s, {}, u"book.closed"_s, gaatMee, u"Wat hebben jullie vandaag gedaan?"_s};
    case Veld::opdrachten:
        // The only field that gets a last value: the row of controls for beside its label. Its
        // hint text comes from the model and can change, so `toon()` refreshes it later.
        return {u"Opdrachten voor volgende week"_s,
                {},
                u"checklist"_s,
                u"Staat in de volgende les achter de knop Opdrachten van vorige les."_s,
                model.opdrachtenaanzet(),
                opdrachtregel};
    case Veld::opTeVolgen:
        return {
            u"Op te volgen"_s, {}, u"eye"_s, gaatMee, u"Houding, ademhaling, iets om in het oog te houden"_s};
    case Veld::herinnering:
        return {u"Niet vergeten volgende keer"_s,
                {},
                u"bell"_s,
                u"Komt bovenaan de volgende les van deze leerling."_s,
                u"Bijvoorbeeld: boek meebrengen, papier voor de proef"_s};
    }
    // Reached only by a value outside the cases above; the empty field keeps the function from
    // ending without a result.
    return {};
}

} // namespace

Lesbladtekst::Lesbladtekst(Lesbladmodel& model, Voorkeuren& voorkeuren, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_voorkeuren(voorkeuren) {
    m_lagen = new QVBoxLayout(this);
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(22);

    m_afgelast = new Afgelastbanner(model, this);
    connect(m_afgelast, &Afgelastbanner::andereRedenGevraagd, this, &Lesbladtekst::andereRedenGevraagd);
    m_lagen->addWidget(m_afgelast);
    m_herinnering = new Herinneringsbanner(model, this);
    m_lagen->addWidget(m_herinnering);
    m_lagen->addWidget(new Ouderberichtstrook(model.administratie(), model.inschrijving().leerlingId, this));

    // The assignment controls: the compact previous-assignments button and the mail message.
    m_opdrachtregel = new QWidget(this);
    auto* regel = new QHBoxLayout(m_opdrachtregel);
    regel->setContentsMargins(0, 0, 0, 0);
    regel->setSpacing(10);
    // Made without a parent: adding it to the layout of `m_opdrachtregel` makes that widget its
    // owner.
    m_opdrachtenknop = new Vorigeopdrachtenknop(model, true);
    regel->addWidget(m_opdrachtenknop, 0, Qt::AlignVCenter);
    m_mailberichtknop = new Mailberichtknop(model.mailbericht());
    regel->addWidget(m_mailberichtknop, 0, Qt::AlignVCenter);
    // `toon()` also sets this button's text. Without the check on `m_toont` such a text could go
    // back to the model as if it had been typed.
    connect(m_mailberichtknop, &Mailberichtknop::tekstGewijzigd, this, [this](const QString& tekst) {
        if (!m_toont)
            m_model.zetMailbericht(tekst);
    });
    // The functions read the model when they are called, so a rebuilt row gets the text of that
    // moment. `m_opdrachtregel` has to exist before the first `maak()`, because `veld` hands it
    // out.
    m_rijen = new Lesveldrijen(
        *m_lagen, m_voorkeuren,
        Lesveldrijen::Bron{
            .veld = [this](Veld veld) { return lesveld(veld, m_model, m_opdrachtregel); },
            .tekst = [this](Veld veld) { return m_model.tekst(veld); },
            .zetTekst = [this](Veld veld, const QString& tekst) { m_model.zetTekst(veld, tekst); },
            .inhoudSleutel = inhoudSleutel,
            .inhoudHoogte = 110,
            .opmerkingenSleutel = opmerkingenSleutel,
            .opmerkingenHoogte = 60},
        this);
    // No width has been measured yet, so this first layout follows the starting value of
    // `m_bladbreedte`, 900.
    m_rijen->maak(Lesbladmodel::naastElkaar(m_bladbreedte));

    m_materiaal = new Lesmateriaal(model, m_voorkeuren, this);
    m_materiaal->zetNaastElkaar(Lesbladmodel::naastElkaar(m_bladbreedte));
    connect(m_materiaal, &Lesmateriaal::toonBibliotheekGevraagd, this,
            &Lesbladtekst::toonBibliotheekGevraagd);
    // Comes on top of the column's spacing: 22 + 4 = 26 above the material.
    m_lagen->addSpacing(4);
    m_lagen->addWidget(m_materiaal);
    m_lagen->addStretch(1);

    // Connected last, because `toon()` uses the rows and both buttons. The direct call fills them
    // for the first time.
    connect(&m_model, &Lesbladmodel::gewijzigd, this, &Lesbladtekst::toon);
    toon();
}

void Lesbladtekst::zetBladbreedte(double bladbreedte) {
    // The old answer must be taken before the width is overwritten. Comparing answers instead of
    // widths keeps the rows, and the editors in them, in place while a window is dragged wider
    // within the same layout.
    const bool was = Lesbladmodel::naastElkaar(m_bladbreedte);
    m_bladbreedte = bladbreedte;
    const bool naast = Lesbladmodel::naastElkaar(bladbreedte);
    if (naast == was)
        return;
    m_rijen->maak(naast);
    m_materiaal->zetNaastElkaar(naast);
}

void Lesbladtekst::zetBibliotheekGetoond(bool getoond) {
    m_materiaal->zetBibliotheekGetoond(getoond);
}

Veldenpaar* Lesbladtekst::eersteRij() const {
    return m_rijen->eersteRij();
}

Veldenpaar* Lesbladtekst::tweedeRij() const {
    return m_rijen->tweedeRij();
}

void Lesbladtekst::toon() {
    m_rijen->toon();
    // Set until the end of the method and then put back to its former value, whichever way the
    // method is left.
    QScopedValueRollback bezig(m_toont, true);
    // Looked up on each call and not kept, since `zetBladbreedte()` can have the rows made anew.
    QPlainTextEdit* opdrachten = m_rijen->eersteRij()->rechtervak()->editor();
    if (const QString aanzet = m_model.opdrachtenaanzet(); opdrachten->placeholderText() != aanzet)
        opdrachten->setPlaceholderText(aanzet);
    m_opdrachtenknop->setVisible(m_model.opdrachtenknopBijVeld());
    m_mailberichtknop->zetTekst(m_model.mailbericht());
}
