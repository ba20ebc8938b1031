#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QPointer>
#include <QStackedWidget>

#include <functional>
#include <optional>

class Aanmeldscherm;
class Draaiwiel;
class Poort;
class QVBoxLayout;
class Sessie;
class Voorkeuren;

// The whole content of a main window, decided by the session's status: progress, the sign-in
// screen, the questions a teacher answers first (terms, name, unlock code) or the teacher's content.
// It owns the sign-in input, so what was typed survives while progress shows; it restores the
// previous sign-in once per launch and drives the app lock.
class Toegangspoort : public QStackedWidget {
    Q_OBJECT
public:
    using Inhoud = std::function<QWidget*(const Leerkracht&)>;
    enum class Vraag { geen, voorwaarden, naam, code };

    // Without `inhoud` a plain welcome with a sign-out button stands in for the main screen.
    Toegangspoort(Sessie& sessie, Poort& poort, Voorkeuren& voorkeuren, Inhoud inhoud = {},
                  QWidget* ouder = nullptr);

    // Another builder for the teacher's content, for a caller that can make it only after the gate
    // exists; content built before is dropped and built again.
    void zetInhoudbouwer(Inhoud inhoud);

    Aanmeldscherm* aanmeldscherm() const { return m_aanmeldscherm; }
    // The spinner with its word while signing in or creating the account.
    Draaiwiel* voortgang() const { return m_voortgang; }
    // The teacher's content sits on top; a bar along the foot can be added beneath it.
    QWidget* inhoudhouder() const { return m_inhoudhouder; }
    QWidget* inhoud() const { return m_inhoud; }
    Vraag vraag() const { return m_vraagsoort; }
    QWidget* vraagscherm() const { return m_vraag; }

    // The unlock code is asked on this computer and set; nothing without a teacher.
    std::optional<bool> codeslotActief() const;
    bool slotTonen() const;

signals:
    // The teacher's content was built anew (another teacher, or another builder).
    void inhoudGewijzigd();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void route();
    void statusGewijzigd();
    void naVerseAanmelding(const Leerkracht& leerkracht);
    void pasSlotregelsToe();
    void toonSlotscherm();
    void sluitBijTeacher();
    void toonVraag(Vraag soort, const Leerkracht& leerkracht);
    void toonInhoud(const Leerkracht& leerkracht);
    void ruimOp();

    Sessie& m_sessie;
    Poort& m_poort;
    Voorkeuren& m_voorkeuren;
    Inhoud m_bouwer;
    bool m_netAangemeld = false;
    bool m_getoond = false;
    std::optional<bool> m_codeslotActief;
    Draaiwiel* m_voortgang;
    Aanmeldscherm* m_aanmeldscherm;
    QWidget* m_inhoudhouder;
    QVBoxLayout* m_inhoudlaag;
    QPointer<QWidget> m_inhoud;
    QString m_inhoudVoor; // the account the content was built for
    QPointer<QWidget> m_vraag;
    Vraag m_vraagsoort = Vraag::geen;
};
