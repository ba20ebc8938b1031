#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstnamenfout.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include <QDebug>
#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

using Lijst = Bibliotheekinstellingen::Lijst;

// Appends each trimmed name whose key the list lacks; empty names never enter a list.
void voegNamenToe(Bibliotheekinstellingen& lijsten, Lijst lijst, const QStringList& namen) {
    for (const QString& naam : namen) {
        const QString schoon = naam.trimmed();
        if (schoon.isEmpty() || lijsten.bestaandeNaam(schoon, lijst))
            continue;
        lijsten.lijst(lijst).append(schoon);
    }
}

} // namespace

void Administratie::bewaarLijst(Lijst lijst, const QStringList& namen,
                                const QMap<QString, QString>& hernoemingen) {
    // The standard lists that stand in for unread settings would strip the works of their names.
    if (!m_bibliotheeklijstenBekend) {
        qWarning().noquote() << u"Lijst niet bewaard: de bibliotheekinstellingen zijn nog niet gelezen"_s;
        return;
    }
    QStringList schoon;
    QSet<QString> sleutels;
    for (const QString& naam : namen) {
        const QString getrimd = naam.trimmed();
        const QString sleutel = zoekvorm(getrimd);
        if (getrimd.isEmpty() || sleutels.contains(sleutel))
            continue;
        sleutels.insert(sleutel);
        schoon.append(getrimd);
    }
    Bibliotheekinstellingen lijsten = bibliotheeklijsten();
    lijsten.lijst(lijst) = schoon;
    zetBibliotheeklijsten(lijsten);
    schrijfBibliotheekinstellingen(lijsten);

    const QList<Werk> werken = this->werken();
    for (const Werk& werk : werken) {
        const Werk gewijzigd = Bibliotheekgegevens::metBewaardeLijst(werk, lijst, schoon, hernoemingen);
        if (gewijzigd != werk)
            bewaarWerk(gewijzigd);
    }
}

void Administratie::voegToeAanLijst(Lijst lijst, const QStringList& namen) {
    Bibliotheekinstellingen lijsten = bibliotheeklijsten();
    voegNamenToe(lijsten, lijst, namen);
    if (lijsten == bibliotheeklijsten())
        return;
    zetBibliotheeklijsten(lijsten);
    // Shown at once; before the stored settings are known, written onto them once they are read.
    if (!m_bibliotheeklijstenBekend)
        voegLijstnamenToeOpAchtergrond({{lijst, namen}});
    else
        schrijfBibliotheekinstellingen(lijsten);
}

QCoro::Task<> Administratie::voegLijstnamenToeOpAchtergrond(QMap<Lijst, QStringList> namenPerLijst) {
    try {
        co_await voegLijstnamenToe(std::move(namenPerLijst));
    } catch (...) {
        qWarning().noquote() << u"Lijstnamen niet bewaard: "_s + beschrijving(std::current_exception());
    }
}

QCoro::Task<> Administratie::voegLijstnamenToe(QMap<Lijst, QStringList> namenPerLijst) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    if (!m_bibliotheeklijstenBekend) {
        // The lists in memory stand in for settings not read yet: writing them would replace the stored
        // names, so the new names go onto the stored settings, read first.
        std::optional<Bibliotheekinstellingen> bewaard;
        try {
            QCoro::Task<std::optional<Bibliotheekinstellingen>> lezen =
                bewaarplaats->haalBibliotheekinstellingen();
            bewaard = co_await lezen;
        } catch (...) {
            qWarning().noquote() << u"Bibliotheekinstellingen niet gelezen: "_s +
                                        beschrijving(std::current_exception());
            throw Lijstnamenfout();
        }
        if (!zelf)
            throw Lijstnamenfout();
        // The settings' watcher may have read them meanwhile: then memory holds the stored ones.
        if (!zelf->m_bibliotheeklijstenBekend) {
            zelf->m_bibliotheeklijstenBekend = true;
            const Bibliotheekinstellingen gelezen = bewaard.value_or(Bibliotheekinstellingen());
            if (gelezen != zelf->bibliotheeklijsten())
                zelf->zetBibliotheeklijsten(gelezen);
        }
    }
    Bibliotheekinstellingen lijsten = zelf->bibliotheeklijsten();
    for (auto it = namenPerLijst.cbegin(); it != namenPerLijst.cend(); ++it)
        voegNamenToe(lijsten, it.key(), it.value());
    if (lijsten == zelf->bibliotheeklijsten())
        co_return;
    zelf->zetBibliotheeklijsten(lijsten);
    co_await bewaarplaats->bewaarBibliotheekinstellingen(lijsten);
}
