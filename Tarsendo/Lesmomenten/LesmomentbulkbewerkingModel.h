#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Lesmomentwijziging.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Lesmomenten bewerken": which of day, branch, room and kind change on every given lesson
// moment and to what. The store applies the change to all or to none; a refusal keeps the sheet open
// with the reason. Branch and subject only change when all moments belong to one school, and a branch
// is never cleared.
class LesmomentbulkbewerkingModel : public QObject {
    Q_OBJECT

public:
    enum class Veld { dag, vestiging, lokaal, vak };
    Q_ENUM(Veld)

    static const QString titel;
    static const QString schoolnoot;
    static const QString voetnoot;

    // The values start as what the moments share (see the starting rules); every tick starts off.
    LesmomentbulkbewerkingModel(Administratie& administratie, QStringList lesuurIds,
                                std::function<void(qint64)> klaar, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const QStringList& lesuurIds() const { return m_lesuurIds; }

    // The moments the store knows, in the given order.
    QList<Lesuur> uren() const;
    bool zelfdeSchool() const;
    qsizetype aantalLosseLessen() const;
    std::optional<Weekdag> gemeenschappelijkeDag() const;

    QString inleiding() const;
    std::optional<QString> losseLessenTekst() const;

    bool wijzigt(Veld veld) const;
    void zetWijzigt(Veld veld, bool aan);
    // Branch and subject are out of reach when the moments belong to several schools.
    bool bruikbaar(Veld veld) const;

    Weekdag dag() const { return m_dag; }
    void zetDag(Weekdag dag);
    const QString& vestiging() const { return m_vestiging; }
    void zetVestiging(const QString& id);
    const QString& lokaal() const { return m_lokaal; }
    void zetLokaal(const QString& lokaal);
    const QString& vak() const { return m_vak; }
    void zetVak(const QString& vak);

    static QList<Keuze> dagkeuzes();
    QList<Keuze> vestigingkeuzes() const;
    QList<Keuze> vakkeuzes() const;

    bool kanToepassen() const;
    // The store's reason of the last refusal, behind "Er is niets veranderd. ".
    std::optional<QString> botsingtekst() const;

    // What "Toepassen" hands to the store.
    Lesmomentwijziging wijziging() const;
    // Applies; on success reports the number changed to `klaar` and answers true (the sheet closes),
    // on a refusal keeps the reason and answers false.
    bool pasToe();

signals:
    void gewijzigd();

private:
    std::optional<QString> eersteAcademieId() const;
    void zetBeginwaarden();

    Administratie& m_administratie;
    QStringList m_lesuurIds;
    std::function<void(qint64)> m_klaar;
    bool m_aan[4] = {false, false, false, false};
    Weekdag m_dag = Weekdag::maandag;
    QString m_vestiging;
    QString m_lokaal;
    QString m_vak;
    std::optional<QString> m_botsing;
};
