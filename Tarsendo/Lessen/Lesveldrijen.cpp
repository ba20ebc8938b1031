/*
 * Builds and refills the two rows of text fields of a lesson sheet, with all content coming from
 * and going back to the functions in Bron. maak replaces both rows and toon only puts the texts in
 * again, so maak must have run before toon. Both set m_toont, which keeps their own changes from
 * being written back as typing.
 */
#include "Tarsendo/Lessen/Lesveldrijen.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QVBoxLayout>

Lesveldrijen::Lesveldrijen(QVBoxLayout& lagen, Voorkeuren& voorkeuren, Bron bron, QObject* ouder)
    : QObject(ouder), m_lagen(lagen), m_voorkeuren(voorkeuren), m_bron(std::move(bron)) {}

Veldenpaar* Lesveldrijen::maakRij(Veld links, Veld rechts, bool naastElkaar, Veldstijl stijl,
                                  const QString& sleutel, double hoogte) {
    Lesveld velden[2] = {m_bron.veld(links), m_bron.veld(rechts)};
    velden[0].tekst = m_bron.tekst(links);
    velden[1].tekst = m_bron.tekst(rechts);
    auto* rij = new Veldenpaar(velden[0], velden[1], naastElkaar, stijl, m_voorkeuren, sleutel, hoogte);
    // A widget beside a label moves into the new row, which hides it.
    for (const Lesveld& veld : velden)
        if (veld.extra)
            veld.extra->show();
    // The flag is read when a signal arrives, not when the handler is made: one handler serves
    // both the filling and the later typing.
    const auto typ = [this](Veld veld) {
        return [this, veld](const QString& tekst) {
            if (!m_toont)
                m_bron.zetTekst(veld, tekst);
        };
    };
    connect(rij, &Veldenpaar::linksGewijzigd, this, typ(links));
    connect(rij, &Veldenpaar::rechtsGewijzigd, this, typ(rechts));
    return rij;
}

void Lesveldrijen::maak(bool naastElkaar) {
    // The box being typed in, to give it back its focus and selection in the new row.
    int focusVak = -1;
    int anker = 0, positie = 0;
    Veldenpaar* oude[2] = {m_eersteRij, m_tweedeRij};
    for (int rij = 0; rij < 2; ++rij)
        for (int plaats = 0; oude[rij] && plaats < 2; ++plaats) {
            Tekstvak* vak = plaats == 0 ? oude[rij]->linkervak() : oude[rij]->rechtervak();
            if (vak->editor()->hasFocus()) {
                // One number for row and place: the right box of the second row is 3, and 3 / 2
                // and 3 % 2 give row 1, place 1 back.
                focusVak = rij * 2 + plaats;
                anker = vak->editor()->textCursor().anchor();
                positie = vak->editor()->textCursor().position();
            }
        }

    QScopedValueRollback bezig(m_toont, true);
    m_eersteRij = maakRij(Veld::lesinhoud, Veld::opdrachten, naastElkaar, Veldstijl::kaart,
                          m_bron.inhoudSleutel, m_bron.inhoudHoogte);
    m_tweedeRij = maakRij(Veld::opTeVolgen, Veld::herinnering, naastElkaar, Veldstijl::rustig,
                          m_bron.opmerkingenSleutel, m_bron.opmerkingenHoogte);

    Veldenpaar* nieuwe[2] = {m_eersteRij, m_tweedeRij};
    for (int rij = 0; rij < 2; ++rij) {
        if (oude[rij]) {
            // The new row takes the old one's index and pushes it down, and the delete then takes
            // the old one out of the layout. Deleting only now lets the widgets beside the labels
            // move to the new row first.
            m_lagen.insertWidget(m_lagen.indexOf(oude[rij]), nieuwe[rij]);
            delete oude[rij];
        } else {
            m_lagen.addWidget(nieuwe[rij]);
        }
    }

    if (focusVak >= 0) {
        Veldenpaar* rij = nieuwe[focusVak / 2];
        QPlainTextEdit* editor = (focusVak % 2 == 0 ? rij->linkervak() : rij->rechtervak())->editor();
        QTextCursor nieuw(editor->document());
        // characterCount includes the closing paragraph mark: a text of 5 characters counts 6,
        // with 5 as its last cursor position.
        const int einde = editor->document()->characterCount() - 1;
        nieuw.setPosition(std::min(anker, einde));
        // Anchor first, then position, so a selection made backwards stays backwards: anchor 8 and
        // position 3 in a text of 5 become 5 and 3.
        nieuw.setPosition(std::min(positie, einde), QTextCursor::KeepAnchor);
        editor->setTextCursor(nieuw);
        editor->setFocus();
    }
}

void Lesveldrijen::toon() {
    QScopedValueRollback bezig(m_toont, true);
    m_eersteRij->linkervak()->zetTekst(m_bron.tekst(Veld::lesinhoud));
    m_eersteRij->rechtervak()->zetTekst(m_bron.tekst(Veld::opdrachten));
    m_tweedeRij->linkervak()->zetTekst(m_bron.tekst(Veld::opTeVolgen));
    m_tweedeRij->rechtervak()->zetTekst(m_bron.tekst(Veld::herinnering));
}
