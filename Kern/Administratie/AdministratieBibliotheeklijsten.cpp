#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include <QDebug>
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
    schrijfBibliotheekinstellingen(lijsten);
}

QCoro::Task<> Administratie::voegLijstnamenToe(QMap<Lijst, QStringList> namenPerLijst) {
    Bibliotheekinstellingen lijsten = bibliotheeklijsten();
    for (auto it = namenPerLijst.cbegin(); it != namenPerLijst.cend(); ++it)
        voegNamenToe(lijsten, it.key(), it.value());
    if (lijsten == bibliotheeklijsten())
        co_return;
    zetBibliotheeklijsten(lijsten);
    if (!m_bibliotheeklijstenBekend) {
        qWarning().noquote()
            << u"Lijstnamen niet bewaard: de bibliotheekinstellingen zijn nog niet gelezen"_s;
        co_return;
    }
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    co_await bewaarplaats->bewaarBibliotheekinstellingen(lijsten);
}
