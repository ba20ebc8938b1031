#include "Tarsendo/Lessen/Lesbladtekst.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Afgelastbanner.h"
#include "Tarsendo/Lessen/Herinneringsbanner.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesmateriaal.h"
#include "Tarsendo/Lessen/Vorigeopdrachtenknop.h"
#include "Tarsendo/Onderdelen/Mailberichtknop.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Ouderportaal/Ouderberichtstrook.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Veld = Lesbladmodel::Veld;

const QString inhoudSleutel = u"tekstvak.lesblad.rij.inhoud"_s;
const QString opmerkingenSleutel = u"tekstvak.lesblad.rij.opmerkingen"_s;
const QString gaatMee = u"Gaat vanzelf mee naar de volgende les."_s;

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
    m_opdrachtenknop = new Vorigeopdrachtenknop(model, true);
    regel->addWidget(m_opdrachtenknop, 0, Qt::AlignVCenter);
    m_mailberichtknop = new Mailberichtknop(model.mailbericht());
    regel->addWidget(m_mailberichtknop, 0, Qt::AlignVCenter);
    connect(m_mailberichtknop, &Mailberichtknop::tekstGewijzigd, this, [this](const QString& tekst) {
        if (!m_toont)
            m_model.zetMailbericht(tekst);
    });
    maakRijen(Lesbladmodel::naastElkaar(m_bladbreedte));

    m_materiaal = new Lesmateriaal(model, m_voorkeuren, this);
    m_materiaal->zetNaastElkaar(Lesbladmodel::naastElkaar(m_bladbreedte));
    connect(m_materiaal, &Lesmateriaal::toonBibliotheekGevraagd, this,
            &Lesbladtekst::toonBibliotheekGevraagd);
    m_lagen->addSpacing(4);
    m_lagen->addWidget(m_materiaal);
    m_lagen->addStretch(1);

    connect(&m_model, &Lesbladmodel::gewijzigd, this, &Lesbladtekst::toon);
    toon();
}

void Lesbladtekst::zetBladbreedte(double bladbreedte) {
    const bool was = Lesbladmodel::naastElkaar(m_bladbreedte);
    m_bladbreedte = bladbreedte;
    const bool naast = Lesbladmodel::naastElkaar(bladbreedte);
    if (naast == was)
        return;
    maakRijen(naast);
    m_materiaal->zetNaastElkaar(naast);
}

void Lesbladtekst::zetBibliotheekGetoond(bool getoond) {
    m_materiaal->zetBibliotheekGetoond(getoond);
}

void Lesbladtekst::maakRijen(bool naastElkaar) {
    // The box being typed in, to give it back its focus and cursor in the new row.
    int focusVak = -1;
    int anker = 0, positie = 0;
    Veldenpaar* oude[2] = {m_eersteRij, m_tweedeRij};
    for (int rij = 0; rij < 2; ++rij)
        for (int plaats = 0; oude[rij] && plaats < 2; ++plaats) {
            Tekstvak* vak = plaats == 0 ? oude[rij]->linkervak() : oude[rij]->rechtervak();
            if (vak->editor()->hasFocus()) {
                focusVak = rij * 2 + plaats;
                anker = vak->editor()->textCursor().anchor();
                positie = vak->editor()->textCursor().position();
            }
        }

    QScopedValueRollback bezig(m_toont, true);
    m_eersteRij = new Veldenpaar(
        Lesveld{u"Lesinhoud"_s, m_model.tekst(Veld::lesinhoud), u"book.closed"_s, gaatMee,
                u"Wat hebben jullie vandaag gedaan?"_s},
        Lesveld{u"Opdrachten voor volgende week"_s, m_model.tekst(Veld::opdrachten), u"checklist"_s,
                u"Staat in de volgende les achter de knop Opdrachten van vorige les."_s,
                m_model.opdrachtenaanzet(), m_opdrachtregel},
        naastElkaar, Veldstijl::kaart, m_voorkeuren, inhoudSleutel, 110);
    m_opdrachtregel->show(); // moved into the new row, which hides it
    m_tweedeRij = new Veldenpaar(Lesveld{u"Op te volgen"_s, m_model.tekst(Veld::opTeVolgen), u"eye"_s,
                                         gaatMee, u"Houding, ademhaling, iets om in het oog te houden"_s},
                                 Lesveld{u"Niet vergeten volgende keer"_s, m_model.tekst(Veld::herinnering),
                                         u"bell"_s, u"Komt bovenaan de volgende les van deze leerling."_s,
                                         u"Bijvoorbeeld: boek meebrengen, papier voor de proef"_s},
                                 naastElkaar, Veldstijl::rustig, m_voorkeuren, opmerkingenSleutel, 60);

    const auto typ = [this](Veld veld) {
        return [this, veld](const QString& tekst) {
            if (!m_toont)
                m_model.zetTekst(veld, tekst);
        };
    };
    connect(m_eersteRij, &Veldenpaar::linksGewijzigd, this, typ(Veld::lesinhoud));
    connect(m_eersteRij, &Veldenpaar::rechtsGewijzigd, this, typ(Veld::opdrachten));
    connect(m_tweedeRij, &Veldenpaar::linksGewijzigd, this, typ(Veld::opTeVolgen));
    connect(m_tweedeRij, &Veldenpaar::rechtsGewijzigd, this, typ(Veld::herinnering));

    Veldenpaar* nieuwe[2] = {m_eersteRij, m_tweedeRij};
    for (int rij = 0; rij < 2; ++rij) {
        if (oude[rij]) {
            m_lagen->insertWidget(m_lagen->indexOf(oude[rij]), nieuwe[rij]);
            delete oude[rij];
        } else {
            m_lagen->addWidget(nieuwe[rij]);
        }
    }

    if (focusVak >= 0) {
        Veldenpaar* rij = nieuwe[focusVak / 2];
        QPlainTextEdit* editor = (focusVak % 2 == 0 ? rij->linkervak() : rij->rechtervak())->editor();
        QTextCursor nieuw(editor->document());
        const int einde = editor->document()->characterCount() - 1;
        nieuw.setPosition(std::min(anker, einde));
        nieuw.setPosition(std::min(positie, einde), QTextCursor::KeepAnchor);
        editor->setTextCursor(nieuw);
        editor->setFocus();
    }
}

void Lesbladtekst::toon() {
    QScopedValueRollback bezig(m_toont, true);
    // Only a text that differs is set: the box being typed in keeps its cursor.
    m_eersteRij->linkervak()->zetTekst(m_model.tekst(Veld::lesinhoud));
    m_eersteRij->rechtervak()->zetTekst(m_model.tekst(Veld::opdrachten));
    m_tweedeRij->linkervak()->zetTekst(m_model.tekst(Veld::opTeVolgen));
    m_tweedeRij->rechtervak()->zetTekst(m_model.tekst(Veld::herinnering));
    QPlainTextEdit* opdrachten = m_eersteRij->rechtervak()->editor();
    if (const QString aanzet = m_model.opdrachtenaanzet(); opdrachten->placeholderText() != aanzet)
        opdrachten->setPlaceholderText(aanzet);
    m_opdrachtenknop->setVisible(m_model.opdrachtenknopBijVeld());
    m_mailberichtknop->zetTekst(m_model.mailbericht());
}
