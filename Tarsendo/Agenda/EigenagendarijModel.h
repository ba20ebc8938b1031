#pragma once

#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QObject>
#include <QPointer>
#include <QString>

// One own agenda in the sheet "Agenda's": its colour and academy saved at each choice, its name saved
// when the teacher submits the field or the row goes away, only when it changed and is not empty.
class EigenagendarijModel : public QObject {
    Q_OBJECT

public:
    // The field starts at the stored name, as the row comes on screen.
    EigenagendarijModel(Administratie& administratie, const Eigenagenda& agenda, QObject* ouder = nullptr);

    // The agenda as the store holds it now; the last one seen once it is gone.
    const Eigenagenda& agenda() const { return m_agenda; }

    const QString& naam() const { return m_naam; }
    // Typing: kept here until it is saved.
    void zetNaam(const QString& naam);
    void bewaarNaam();

    // "Kleur: " and the colour's name: the help of the colour button.
    static QString kleurhulp(Eigenagenda::Kleur kleur);
    QString kleurhulp() const { return kleurhulp(m_agenda.kleur); }
    // Saved every time, also the colour it already has.
    void kiesKleur(Eigenagenda::Kleur kleur);

    // Two academies or more: the row chooses one.
    bool toontAcademie() const;
    QList<Keuze> academiekeuzes() const; // "Algemeen" (no value), then each academy by name
    QVariant academieSelectie() const;
    // Saved every time; no value: "Algemeen".
    void kiesAcademie(const QVariant& academieId);

signals:
    void gewijzigd();
    // The stored name changed after the row came: the field shows it.
    void naamGewijzigd(const QString& naam);

private:
    void volgWinkel();
    void bewaar(Eigenagenda agenda);

    QPointer<Administratie> m_administratie;
    Eigenagenda m_agenda;
    QString m_naam;
};
