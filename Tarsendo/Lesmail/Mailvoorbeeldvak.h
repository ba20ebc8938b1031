#pragma once

#include <QWidget>

class QLabel;

// The mail as it leaves, on a quiet plane: its subject over a rule, then the text in fixed-width
// letters, selectable; the text is grey while the mail says nothing. The sheet puts in the texts.
class Mailvoorbeeldvak : public QWidget {
    Q_OBJECT

public:
    enum class Hoeken { recht, rond };

    Mailvoorbeeldvak(Hoeken hoeken, bool vol, QWidget* ouder = nullptr);

    QLabel* onderwerp() const { return m_onderwerp; }
    QLabel* tekst() const { return m_tekst; }
    // Whether the mail says something: else its text is grey.
    void zetVol(bool vol);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    Hoeken m_hoeken;
    QLabel* m_onderwerp;
    QLabel* m_tekst;
};
