/*
 * Builds the terms question in a Vraagkaart and runs its two actions: opening a legal page and
 * accepting. Both put their outcome in m_foutmelding and end in toon, which carries that text and
 * m_bezig over to the widgets. Accepting runs as a coroutine on the session, so the widget or the
 * session may disappear while it waits; both are held through QPointer. Success only ends the busy
 * state: nothing in this class closes the screen.
 */
#include "Tarsendo/Toegang/Voorwaardenvraag.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Voorwaarden.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Toegang/Vraagkaart.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Voorwaardenvraag::Voorwaardenvraag(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder)
    : QWidget(ouder), m_sessie(&sessie) {
    QVBoxLayout* kolom = Vraagkaart::vul(this);

    // A teacher with a voorwaardenVersie reads that the terms changed, one without it gets the
    // introduction; the links and the foot are the same for both.
    if (leerkracht.voorwaardenVersie)
        kolom->addWidget(Vraagkaart::kop(
            u"Nieuwe voorwaarden"_s, u"De voorwaarden of de verwerkersovereenkomst zijn gewijzigd. Lees ze "
                                     u"en aanvaard ze om verder te werken."_s));
    else
        kolom->addWidget(Vraagkaart::kop(
            u"Voorwaarden"_s, u"Voor je begint: de gegevens van je leerlingen bewaren we in jouw "
                              u"opdracht. Wat dat inhoudt, staat in de verwerkersovereenkomst."_s));

    auto* links = new QVBoxLayout;
    links->setSpacing(6);
    const QList<QPair<QString, QString>> paginas{
        {u"Gebruiksvoorwaarden"_s, Voorwaarden::voorwaardenadres()},
        {u"Verwerkersovereenkomst"_s, Voorwaarden::verwerkersovereenkomstadres()},
        {u"Privacyverklaring"_s, Voorwaarden::privacyadres()}};
    for (const auto& [tekst, adres] : paginas) {
        // One arg call fills %1 and %2 in a single pass, so a sequence such as %2F in an address
        // is not taken for a placeholder. Escaping keeps an ampersand or quote from breaking the
        // markup.
        auto* link = new QLabel(u"<a href=\"%1\">%2</a>"_s.arg(adres.toHtmlEscaped(), tekst.toHtmlEscaped()));
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // The label does not open links by itself, so openPagina gets the click and can report a
        // failure.
        connect(link, &QLabel::linkActivated, this, &Voorwaardenvraag::openPagina);
        QPalette p = link->palette();
        p.setColor(QPalette::Link, Palet::systeemaccent());
        link->setPalette(p);
        links->addWidget(link);
    }
    kolom->addLayout(links);
    kolom->addWidget(Vraagkaart::aangemeldAls(leerkracht.email));

    const Vraagkaart::Voet voet = Vraagkaart::voegVoetToe(kolom, u"Ik ga akkoord"_s, m_sessie);
    m_fout = voet.fout;
    m_afmelden = voet.afmelden;
    m_akkoord = voet.hoofdknop;
    m_bezigaanduiding = voet.bezig;

    connect(m_akkoord, &Merkknop::clicked, this, &Voorwaardenvraag::aanvaard);
    Vraagkaart::standaardknop(this, m_akkoord);
    toon();
}

QString Voorwaardenvraag::linkfout(const QString& adres) {
    return u"De link kon niet geopend worden: "_s + adres;
}

void Voorwaardenvraag::zetOpener(Opener opener) {
    m_opener = std::move(opener);
}

void Voorwaardenvraag::openPagina(const QString& adres) {
    const QUrl url(adres);
    const bool geopend = m_opener ? m_opener(url) : QDesktopServices::openUrl(url);
    // Without a browser nothing happens on screen; the address lets the teacher go there another way.
    m_foutmelding = geopend ? QString() : linkfout(adres);
    if (!geopend)
        qWarning("Een link van de voorwaarden kon niet geopend worden");
    // Runs after success too: the emptied message then takes away an older error, including one
    // left by aanvaard.
    toon();
}

void Voorwaardenvraag::aanvaard() {
    // A click and the Return shortcut both end here, so m_bezig keeps a second accept from
    // starting while the first one waits.
    if (m_bezig || !m_sessie)
        return;
    m_bezig = true;
    m_foutmelding.clear();
    toon();
    // The pointers are parameters, not captures: parameters are copied into the coroutine's frame,
    // while captures live in the temporary lambda, which is gone once this statement ends. The
    // task starts at once, so the session checked above is still there for the first call.
    [](QPointer<Voorwaardenvraag> zelf, QPointer<Sessie> sessie) -> QCoro::Task<> {
        std::exception_ptr fout;
        try {
            QCoro::Task<> aanvaarden = sessie->aanvaardVoorwaarden();
            co_await std::move(aanvaarden);
        } catch (...) {
            fout = std::current_exception();
        }
        // The wait can outlast the widget, so members are touched only if it still exists.
        if (!zelf)
            co_return;
        zelf->m_bezig = false;
        if (fout)
            zelf->m_foutmelding = Sessie::foutmelding(fout);
        zelf->toon();
    }(this, m_sessie);
}

void Voorwaardenvraag::toon() {
    m_fout->zetTekst(m_foutmelding);
    m_fout->setVisible(!m_foutmelding.isEmpty());
    m_akkoord->setEnabled(!m_bezig);
    m_bezigaanduiding->setVisible(m_bezig);
}
