#pragma once

#include <QWidget>

class Foutblok;
class QLabel;

// A short notice: an error block, or a quiet text that wraps and is never cut off.
class Melding : public QWidget {
    Q_OBJECT
public:
    enum class Soort { fout, gewoon };

    Melding(const QString& tekst, Soort soort, QWidget* ouder = nullptr);

    void zetTekst(const QString& tekst);
    QString tekst() const;
    Soort soort() const { return m_soort; }

private:
    Soort m_soort;
    Foutblok* m_fout = nullptr;
    QLabel* m_label = nullptr;
};
