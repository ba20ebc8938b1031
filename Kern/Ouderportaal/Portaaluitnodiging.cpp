/*
 * Writes the subject and the plain text of the mail that invites a family to the portal. Both are
 * made afresh from the pupil's first name and, for the text, the teacher's signature; each has
 * wording of its own for when these are blank.
 */
#include "Kern/Ouderportaal/Portaaluitnodiging.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Productsite.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString Portaaluitnodiging::onderwerp() const {
    // Trimmed before the test, so a name of mere spaces counts as none. "Lotte" gives "Volg de
    // lessen van Lotte online".
    const QString naam = Bijsnijden::witruimte(voornaam);
    // The name is the teacher's typing: a line break in it would start a header line of its own.
    return Mailkop::onderwerp(naam.isEmpty() ? u"Volg de lessen online"_s
                                             : u"Volg de lessen van "_s + naam + u" online"_s);
}

QString Portaaluitnodiging::tekst() const {
    const QString naam = Bijsnijden::witruimte(voornaam);
    const QString adres = Productsite::portaallink();
    // A signature of white space alone becomes empty, and the closing line then stands without a
    // line under it.
    const QString groet = Bijsnijden::witruimteEnRegeleinden(ondertekening);
    const QStringList alineas{
        naam.isEmpty() ? u"Hallo,"_s : u"Dag "_s + naam + u","_s,
        u"Vanaf nu kun je de lessen "_s + (naam.isEmpty() ? u"van je kind"_s : u"van "_s + naam) +
            u" ook online volgen, op het ouderportaal: "_s + adres,
        u"Je ziet er per les de opdrachten en wat er in de les gebeurde, het lesrooster met verplaatste en "
        u"afgelaste lessen, de toonmomenten en repetities, en het repertoire met de partituren om te "
        u"downloaden. Je kunt er ook een bericht sturen."_s,
        u"Zo meld je je aan:\n1. Ga naar "_s + adres +
            u"\n2. Tik het e-mailadres in waarop je deze mail kreeg.\n3. Je krijgt een mail met een "
            u"aanmeldlink. Klik erop en je bent binnen. Op dat toestel blijf je daarna aangemeld."_s,
        u"Je hebt geen wachtwoord nodig. Ben je afgemeld of is de link verlopen, vraag dan gewoon een "
        u"nieuwe aan door je e-mailadres opnieuw in te tikken."_s,
        u"Liever geen lesmails meer? Dat kun je op het portaal zelf aangeven, en altijd weer terugzetten."_s,
        groet.isEmpty() ? u"Vriendelijke groeten,"_s : u"Vriendelijke groeten,\n"_s + groet,
    };
    // A blank line parts the paragraphs; the numbered steps hold single breaks and so stay
    // together as one.
    return alineas.join(u"\n\n"_s);
}
