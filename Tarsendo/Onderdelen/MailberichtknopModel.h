#pragma once

#include <QObject>
#include <QString>

// The envelope button of a lesson's personal mail message without its drawing. It edits the text
// the host binds to it and stores nothing itself.
class MailberichtknopModel : public QObject {
    Q_OBJECT

public:
    static inline const QString kop = QStringLiteral("Een woordje bij de mail");
    static inline const QString aanzet = QStringLiteral("Bijvoorbeeld: goed gewerkt vandaag");
    static inline const QString uitleg =
        QStringLiteral("Staat klaar wanneer je deze les mailt, en blijft bij de les bewaard.");

    explicit MailberichtknopModel(const QString& tekst = {}, QObject* ouder = nullptr);

    const QString& tekst() const { return m_tekst; }
    // From the host: shows the bound text, untouched. Signals nothing back.
    void zetTekst(const QString& tekst);
    // From the teacher, keystroke by keystroke: hands the text to the host through `tekstGewijzigd`.
    void typ(const QString& tekst);

    // Something is left once white space and line breaks are taken off both ends.
    bool heeftBericht() const;
    QString symbool() const;
    // The tooltip repeats the message exactly as stored.
    QString tooltip() const;

    bool open() const { return m_open; }
    void klik();
    // The popover was dismissed (a click outside it, Escape).
    void gesloten();

signals:
    void tekstGewijzigd(const QString& tekst);
    void gewijzigd();

private:
    QString m_tekst;
    bool m_open = false;
};
