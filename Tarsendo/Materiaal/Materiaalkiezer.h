#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"

#include <QDialog>
#include <QHash>

#include <functional>

class Administratie;
class Bladknop;
class MateriaalkiezerModel;
class QComboBox;
class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QVBoxLayout;
class Zoekpil;

// The sheet in which the teacher picks one piece of own material by folder and search, beside a
// preview of the chosen piece. "Voeg toe" (or a double click) hands the choice to `gekozen` and then
// closes; "Annuleer" closes without a pick. The picker itself copies nothing.
class Materiaalkiezer : public QDialog {
    Q_OBJECT

public:
    using Gekozen = std::function<void(const Materiaalstuk&)>;

    Materiaalkiezer(Administratie& administratie, const QString& vraag, Gekozen gekozen,
                    QWidget* ouder = nullptr);

    // Window-modal over `ouder`; it deletes itself once closed.
    static Materiaalkiezer* open(QWidget* ouder, Administratie& administratie, const QString& vraag,
                                 Gekozen gekozen);

    MateriaalkiezerModel& model() const { return *m_model; }
    QComboBox* mappen() const { return m_mappen; }
    Zoekpil* zoek() const { return m_zoek; }
    QScrollArea* lijst() const { return m_rol; }
    // The rows shown, in the order of the list, by piece id.
    QList<QWidget*> rijen() const;
    QWidget* rij(const QString& id) const { return m_rijen.value(id); }
    QLabel* leeg() const { return m_leeg; }
    // Null while nothing is chosen.
    QWidget* voorbeeld() const { return m_voorbeeld; }
    Bladknop* toevoegknop() const { return m_toevoegen; }

    // Adds the choice: `gekozen` first, then the sheet closes.
    void voegToe();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void werkBij();
    void vulMappen();
    void vulLijst();
    void toonVoorbeeld();

    MateriaalkiezerModel* m_model;
    Gekozen m_gekozen;
    QComboBox* m_mappen;
    Zoekpil* m_zoek;
    QScrollArea* m_rol;
    QPropertyAnimation* m_rolanimatie;
    QVBoxLayout* m_stapel;
    QLabel* m_leeg;
    QHash<QString, QWidget*> m_rijen;
    QStringList m_getoond;
    QWidget* m_voorbeeldvlak;
    QWidget* m_voorbeeld = nullptr;
    QString m_voorbeeldId;
    QWidget* m_hintlijn;
    Bladknop* m_toevoegen;
};
