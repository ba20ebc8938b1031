/*
 * Fetches a piece's content and either opens a copy in the preview or writes it to a file. Both
 * routes pass through `metInhoud`, which counts the action as running, awaits the content, hands
 * it to the given step and counts it off. Failures end up in the one message. Changes to the
 * count, message or preview, and those of the player, are all announced by `gewijzigd`.
 */
#include "Tarsendo/Materiaal/Materiaalschermbasismodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bestandsfout.h"
#include "Tarsendo/Onderdelen/Verbindingszin.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

Materiaalschermbasismodel::Materiaalschermbasismodel(Administratie& administratie,
                                                     std::unique_ptr<Speler> speler, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_speler(std::move(speler)) {
    // Uses the member, as the parameter was emptied by the move. The player may not be null:
    // `speler` dereferences it without a check.
    connect(m_speler.get(), &Speler::gewijzigd, this, &Materiaalschermbasismodel::gewijzigd);
}

void Materiaalschermbasismodel::sluitBekijken() {
    if (!m_bekijken)
        return;
    m_bekijken.reset();
    emit gewijzigd();
}

QString Materiaalschermbasismodel::nietGeopendTekst(const QString& naam) {
    return u"\u201C"_s + naam + u"\u201D kon niet geopend worden. Controleer de verbinding."_s;
}

QString Materiaalschermbasismodel::nietBewaardTekst(const QString& naam) {
    return u"\u201C"_s + naam + u"\u201D kon niet bewaard worden. Controleer de verbinding."_s;
}

QCoro::Task<> Materiaalschermbasismodel::toonKopie(Inhoud inhoud, QString naam, Kopie kopie) {
    return metInhoud(std::move(inhoud), [this, naam, kopie](const std::optional<QByteArray>& data) {
        // Tests whether there is content at all; a file of zero bytes still counts as content.
        if (!data) {
            zetMelding(Verbindingszin::waar(nietGeopendTekst(naam), m_administratie));
            return;
        }
        try {
            // When `kopie` throws, the assignment does not happen and an earlier preview stays as
            // it was.
            m_bekijken = kopie(*data);
            emit gewijzigd();
        } catch (const Bestandsfout& fout) {
            // Nothing to do with the connection: the copy on this computer could not be made.
            zetMelding(u"\u201C"_s + naam + u"\u201D kon niet geopend worden: "_s + fout.reden() + u'.');
        }
    });
}

QCoro::Task<> Materiaalschermbasismodel::bewaarInhoud(Inhoud inhoud, QString naam, QString pad) {
    return metInhoud(std::move(inhoud), [this, naam, pad](const std::optional<QByteArray>& data) {
        if (!data) {
            zetMelding(Verbindingszin::waar(nietBewaardTekst(naam), m_administratie));
            return;
        }
        // QSaveFile replaces the file at `pad` only on `commit`, so a failed or short write leaves
        // an existing file untouched.
        QSaveFile uit(pad);
        if (!uit.open(QIODevice::WriteOnly) || uit.write(*data) != data->size() || !uit.commit())
            zetMelding(u"\u201C"_s + naam + u"\u201D kon niet bewaard worden: "_s + uit.errorString() + u'.');
    });
}

QCoro::Task<> Materiaalschermbasismodel::metInhoud(Inhoud inhoud, Verder verder) {
    // The model can be destroyed during the await, so this pointer is checked before any member is
    // touched. `inhoud` is a by-value parameter and therefore lives as long as the coroutine does.
    QPointer<Materiaalschermbasismodel> zelf(this);
    begin();
    const std::optional<QByteArray> data = co_await inhoud();
    if (!zelf)
        co_return;
    verder(data);
    eindig();
}

void Materiaalschermbasismodel::begin() {
    // With two actions running, the end of one brings the count from 2 to 1 and `bezig` stays
    // true. Every `begin` needs its `eindig`.
    ++m_bezig;
    emit gewijzigd();
}

void Materiaalschermbasismodel::eindig() {
    --m_bezig;
    emit gewijzigd();
}

void Materiaalschermbasismodel::zetMelding(std::optional<QString> melding) {
    if (melding == m_melding)
        return;
    m_melding = std::move(melding);
    emit gewijzigd();
}

Administratie* Materiaalschermbasismodel::administratie() const {
    return m_administratie;
}
