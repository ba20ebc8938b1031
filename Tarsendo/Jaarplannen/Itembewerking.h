#pragma once

#include "Kern/Jaarplannen/Doelwit.h"
#include "Kern/Jaarplannen/Itembron.h"
#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Tarsendo/Jaarplannen/Itemvelden.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// The edit state of one sheet's items, shared by its items column, its goals column and the sheet:
// the item open in the editor, the editor's unsaved copy of its texts, and the list's selection.
// Each field notifies only when it really changes.
class Itembewerking : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<QString>& bewerkt() const { return m_bewerkt; }
    const std::optional<Itemvelden>& conceptvelden() const { return m_concept; }
    bool selecteert() const { return m_selecteert; }
    const QSet<QString>& selectie() const { return m_selectie; }

    void zetBewerkt(std::optional<QString> id);
    // The editor mirrors its fields here at every keystroke. (`concept` is a C++ keyword.)
    void zetConcept(std::optional<Itemvelden> nieuw);
    void zetSelecteert(bool selecteert);
    void zetSelectie(QSet<QString> selectie);

    // The editor's first copy, the item's texts as it was opened: what `bewaarConcept` compares with.
    void laad(const Itemvelden& velden);

    // Opens an item without a copy (the editor fills it); `sluit` drops the copy unsaved.
    void bewerk(const QString& id);
    void sluit();
    void stopSelecteren();

    // The open item with the copy written in; none while nothing is open or the id is gone.
    std::optional<Jaarplanpunt> bewerktPunt(const QList<Jaarplanpunt>& punten) const;
    // The goals column's target while an item is open; it follows the unsaved copy.
    std::optional<Doelwit> doelwit(const Itembron& bron) const;

    // Appends an empty item with a fresh id and opens it; its id.
    QString nieuwItem(const Itembron::WerkBij& werkBij);
    // Writes the open copy into its item, only when it differs from what was loaded or last
    // written, so a change made elsewhere meanwhile is not overwritten by unchanged fields.
    void bewaarConcept(const Itembron::WerkBij& werkBij);
    // Writes the fields into the item with that id (nothing when it is gone).
    void bewaar(const QString& id, const Itemvelden& velden, const Itembron::WerkBij& werkBij);

signals:
    void bewerktGewijzigd();
    void conceptGewijzigd();
    void selecteertGewijzigd();
    void selectieGewijzigd();

private:
    std::optional<QString> m_bewerkt;
    std::optional<Itemvelden> m_concept;
    bool m_selecteert = false;
    QSet<QString> m_selectie;
    std::optional<Itemvelden> m_geschreven; // what the open item holds as far as this state knows
};
