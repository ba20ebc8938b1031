/*
 * Builds the Dutch subject and body of the mail that asks when a pupil can come to lessons. Names
 * and texts are trimmed when used, not when stored, so a value of blanks only counts as missing
 * and its part of the sentence is left out or replaced.
 */
#include "Kern/Lessen/Lesmomentvraagmail.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Ouderportaal/Mailkop.h"

using namespace Qt::StringLiterals;

namespace {

// Built once, on first use, and fixed to Belgian Dutch so that the wording does not follow the
// computer's language.
const QLocale& nederlands() {
    static const QLocale locale(QLocale::Dutch, QLocale::Belgium);
    return locale;
}

// The subjects as the paragraph names them: "piano en gitaar".
QString vakkenlijst(const QStringList& vakken) {
    // " Piano", "" and "Gitaar" become "piano en gitaar"; without usable names the result is
    // empty, and tekst() then leaves out the brackets.
    QStringList namen;
    for (const QString& vak : vakken) {
        const QString naam = Bijsnijden::witruimte(vak);
        if (!naam.isEmpty())
            namen.append(nederlands().toLower(naam));
    }
    return nederlands().createSeparatedList(namen);
}

} // namespace

QString Lesmomentvraagmail::naam() const {
    const QString naam = Bijsnijden::witruimte(voornaam);
    return naam.isEmpty() ? u"je kind"_s : naam;
}

QString Lesmomentvraagmail::onderwerp() const {
    return Mailkop::onderwerp(u"Wanneer kan "_s + naam() + u" les volgen in "_s + schooljaar.label() + u'?');
}

QString Lesmomentvraagmail::uitersteDag(const Kalender& kalender) const {
    return nederlands().toString(kalender.dag(vervaltOp), u"dddd d MMMM"_s);
}

QString Lesmomentvraagmail::tekst(const Kalender& kalender) const {
    QStringList blokken;
    const QString getrimd = Bijsnijden::witruimte(voornaam);
    blokken.append(getrimd.isEmpty() ? u"Hallo,"_s : u"Dag "_s + getrimd + u',');

    QString vraag = u"Ik maak het lesrooster"_s;
    if (const QString naamVanSchool = Bijsnijden::witruimte(school); !naamVanSchool.isEmpty())
        vraag += u" van "_s + naamVanSchool;
    vraag += u" voor "_s + schooljaar.label() + u" op. Wil je aanduiden wanneer "_s + naam() +
             u" les kan volgen"_s;
    if (const QString lijst = vakkenlijst(vakken); !lijst.isEmpty())
        vraag += u" ("_s + lijst + u')';
    vraag += u"? Dat kun je doen via deze link, zonder aan te melden:"_s;
    blokken.append(vraag);

    // A preview has no link yet and shows a placeholder line in its place.
    blokken.append(link ? link->toString(QUrl::FullyEncoded) : u"[de link komt hier]"_s);
    blokken.append(u"Graag ten laatste op "_s + uitersteDag(kalender) + u'.');
    if (const QString eigen = Bijsnijden::witruimteEnRegeleinden(bericht); !eigen.isEmpty())
        blokken.append(eigen);
    const QString naamOnderaan = Bijsnijden::witruimteEnRegeleinden(ondertekening);
    // The name follows after a single line break within the same block, so the join below puts no
    // blank line between greeting and name.
    blokken.append(naamOnderaan.isEmpty() ? u"Vriendelijke groeten,"_s
                                          : u"Vriendelijke groeten,\n"_s + naamOnderaan);
    return blokken.join(u"\n\n"_s);
}
