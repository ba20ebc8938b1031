#pragma once

#include "Tarsendo/Bibliotheek/Werkkiezermodel.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class Administratie;
class Bladknop;
class Filterpil;
class Pilknop;
class Pilsegmenten;
class QLabel;
class QTableView;
class Werkkiezertabel;
class Zoekpil;

// The sheet in which the teacher chooses exactly one work: the library (or what the pupil plays) in a
// sortable table with search and filters, a score preview per row. "Kies", Return or a double click
// hands the work (with the owner of a borrowed one) to `gekozen` and closes; "Annuleer" closes without.
class Werkkiezer : public QDialog {
    Q_OBJECT

public:
    using Gekozen = std::function<void(const Werkkiezermodel::Keuze&)>;

    Werkkiezer(Administratie& administratie, std::optional<QString> leerlingId, const QString& vraag,
               bool metGeleend, Gekozen gekozen, QWidget* ouder = nullptr);

    // Window-modal over `ouder`; it deletes itself once closed.
    static Werkkiezer* open(QWidget* ouder, Administratie& administratie, std::optional<QString> leerlingId,
                            const QString& vraag, bool metGeleend, Gekozen gekozen);

    Werkkiezermodel& model() const { return *m_model; }
    QTableView* tabel() const { return m_tabel; }
    Bladknop* kiesknop() const { return m_kies; }
    QLabel* aantal() const { return m_aantal; }
    QLabel* leeg() const { return m_leeg; }
    Pilsegmenten* bron() const { return m_bron; }
    QDialog* kijkblad() const { return m_kijkblad; }

    // Chooses the row's work by its key: nothing for a key that names no work, else `gekozen` and
    // closing.
    void kies(const std::optional<QString>& sleutel);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void werkBij();
    void werkKiesknopBij();
    void zetPartituurknoppen();
    void toonKijken();

    Werkkiezermodel* m_model;
    Werkkiezertabel* m_tabelmodel;
    Gekozen m_gekozen;
    Zoekpil* m_zoek;
    Pilsegmenten* m_bron = nullptr;
    Filterpil* m_graad;
    Filterpil* m_categorie;
    Pilknop* m_favorieten;
    QTableView* m_tabel;
    QLabel* m_leeg;
    QLabel* m_aantal;
    Bladknop* m_kies;
    QPointer<QDialog> m_kijkblad;
    bool m_hersteld = false;
};
