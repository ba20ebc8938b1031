#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class Administratie;
class Bladknop;
class Lesmomentfiche;
class Placeholder;
class QStackedWidget;
class Voorkeuren;

// The sheet in which one lesson hour is edited: a title bar with "Gereed" over the hour's record,
// or a notice once the hour is gone. The record saves its own changes; every way of closing the
// sheet ("Gereed", Return, Escape, the window's own close) calls `sluit` once.
class Lesuurblad : public QDialog {
    Q_OBJECT

public:
    // `voorkeuren` keeps the width of the record's drag list, shared with the main window's record.
    Lesuurblad(Administratie& administratie, QString lesuurId, std::function<void()> sluit,
               QWidget* ouder = nullptr, Voorkeuren* voorkeuren = nullptr);

    static constexpr int kleinsteBreedte = 880;
    static constexpr int kleinsteHoogte = 560;
    static inline const QString titel = QStringLiteral("Lesmoment bewerken");
    static inline const QString weg = QStringLiteral("Dit lesmoment bestaat niet meer.");

    const QString& lesuurId() const { return m_lesuurId; }
    Bladknop* gereedknop() const { return m_gereed; }
    // The record while the hour exists; null once it is gone.
    Lesmomentfiche* fiche() const;
    Placeholder* placeholder() const { return m_weg; }

    void done(int uitkomst) override;

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void toon();

    Administratie& m_administratie;
    QString m_lesuurId;
    std::function<void()> m_sluit;
    Voorkeuren* m_voorkeuren;
    Bladknop* m_gereed;
    QStackedWidget* m_body;
    Lesmomentfiche* m_fiche = nullptr;
    Placeholder* m_weg;
    bool m_gesloten = false;
};
