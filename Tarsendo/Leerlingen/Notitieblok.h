#pragma once

#include <QWidget>

class Leerlingkopie;
class QPlainTextEdit;

// The "Notitie" card: a note of two to six lines on the working copy.
class Notitieblok : public QWidget {
    Q_OBJECT
public:
    static constexpr int minsteRegels = 2, meesteRegels = 6;

    explicit Notitieblok(Leerlingkopie& kopie, QWidget* ouder = nullptr);

    QPlainTextEdit* veld() const { return m_veld; }
    // The lines the field shows now: its text's lines, between two and six.
    int getoondeRegels() const;

private:
    void toon();
    void pasHoogteAan();

    Leerlingkopie& m_kopie;
    QPlainTextEdit* m_veld;
};
