#pragma once

#include <QPointer>
#include <QStackedWidget>

#include <functional>

class Aanmeldscherm;
struct Leerkracht;
class QLabel;
class Sessie;
class Voorkeuren;

// What a main window shows for the session's status: progress, the sign-in screen or the
// teacher's content. It owns the sign-in input, so what was typed survives while progress shows.
class Toegangspoort : public QStackedWidget {
    Q_OBJECT
public:
    Toegangspoort(Sessie& sessie, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);

    Aanmeldscherm* aanmeldscherm() const { return m_aanmeldscherm; }
    QWidget* voortgang() const { return m_voortgang; }
    QWidget* inhoud() const { return m_inhoud; }

    // Builds the teacher's main screen once the teacher is let through; a screen is built again
    // for another teacher and dropped at sign-out. Without one, a plain welcome stands in.
    using Inhoudbouwer = std::function<QWidget*(const Leerkracht&)>;
    void zetInhoudbouwer(Inhoudbouwer bouwer);
    QWidget* hoofdscherm() const { return m_hoofdscherm; }

private:
    void route();

    Sessie& m_sessie;
    QWidget* m_voortgang;
    Aanmeldscherm* m_aanmeldscherm;
    QWidget* m_inhoud;
    QLabel* m_welkom;
    Inhoudbouwer m_bouwer;
    QPointer<QWidget> m_hoofdscherm;
    QString m_hoofdschermVoor;
};
