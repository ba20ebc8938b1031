#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class Formregel;
struct Leerling;
class Leerlingkopie;
class Optioneeldatumveld;
class QLineEdit;

// The "Persoonlijk" card: names, birth date, address and society of the working copy.
class Persoonlijkblok : public QWidget {
    Q_OBJECT
public:
    explicit Persoonlijkblok(Leerlingkopie& kopie, QWidget* ouder = nullptr);

    // An optional text of the record as typed: empty is no value, anything else is kept exactly,
    // spaces and line ends included.
    static std::optional<QString> optioneleTekst(const QString& tekst);
    // Both name rows show the error look while the pupil has no name at all.
    static bool naamOntbreekt(const Leerling& leerling);

    QLineEdit* voornaamveld() const { return m_voornaam; }
    QLineEdit* familienaamveld() const { return m_familienaam; }
    Optioneeldatumveld* geboortedatumveld() const { return m_geboortedatum; }
    QLineEdit* adresveld() const { return m_adres; }
    QLineEdit* verenigingveld() const { return m_vereniging; }
    Formregel* voornaamregel() const { return m_voornaamregel; }
    Formregel* familienaamregel() const { return m_familienaamregel; }

private:
    void toon();

    Leerlingkopie& m_kopie;
    QLineEdit* m_voornaam;
    QLineEdit* m_familienaam;
    Optioneeldatumveld* m_geboortedatum;
    QLineEdit* m_adres;
    QLineEdit* m_vereniging;
    Formregel* m_voornaamregel;
    Formregel* m_familienaamregel;
};
