#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class Administratie;
class Sessie;

// What the first-start screen decides: when its name may be made into an academy, that one creation
// runs at a time, which failure it shows and whether it offers to sign out.
class EersteAcademieModel : public QObject {
    Q_OBJECT

public:
    EersteAcademieModel(Administratie& administratie, Sessie* sessie, QObject* ouder = nullptr);

    const QString& naam() const { return m_naam; }
    void zetNaam(const QString& naam);
    bool bezig() const { return m_bezig; }
    // "Aan de slag" is on while nothing runs and the name is not blank.
    bool kanAanmaken() const;
    // The store's latest failure, shown as an error notice; the screen never clears it.
    std::optional<QString> melding() const;
    bool kanAfmelden() const;

    // A second call while the first runs does nothing, so Return after the button makes one academy.
    QCoro::Task<> maak();
    void meldAf();

signals:
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
    QPointer<Sessie> m_sessie;
    QString m_naam;
    bool m_bezig = false;
};
