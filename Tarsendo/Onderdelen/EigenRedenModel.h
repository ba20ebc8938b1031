#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The sheet with a teacher's own reason why a lesson did not take place, without its drawing: it
// collects one line and hands it, trimmed, to the host.
class EigenRedenModel : public QObject {
    Q_OBJECT

public:
    using Bewaar = std::function<void(const QString&)>;

    static inline const QString titel = QStringLiteral("Waarom ging deze les niet door?");
    static inline const QString label = QStringLiteral("Reden");
    static inline const QString aanzet = QStringLiteral("Examen notenleer");

    // The starting text is shown as given, untrimmed.
    EigenRedenModel(Bewaar bewaar, const QString& tekst, QObject* ouder = nullptr);

    const QString& tekst() const { return m_tekst; }
    void zetTekst(const QString& tekst);

    // White space and line breaks taken off both ends.
    QString reden() const { return m_tekst.trimmed(); }
    bool kanBewaren() const { return !reden().isEmpty(); }

    // "Bewaar" and Return: hands the trimmed reason to the host and asks to close; nothing while
    // it is blank.
    void bewaar();

signals:
    void gewijzigd();
    void sluiten();

private:
    Bewaar m_bewaar;
    QString m_tekst;
};
