// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise cycle shared by the exercise screens, and the small pieces
// (score block, verdict faces, OPZOEKEN, registering a score) that exercises
// outside the cycle reuse.
#include "app/screen.h"
#include "app/screenid.h"
#include "quiz/questionfile.h"
#include <QList>
#include <QString>

class StateText;

// What one exercise screen instance keeps of its round; it lives as long as
// the screen and survives hiding.
struct ExerciseState {
    qint16 aantalGemaakt = 0;        // items answered in this round (lblMaxScore)
    qint16 aantalJuist = 0;          // items answered right (lblScore)
    qint32 huidigeRegel = 1;         // line of the current item, from 1
    QString vragenBestand;           // full path of the question file
    qint16 maxAantalOefeningen = 10; // round length, from txtAantalOef
    QuestionLine vraag;              // the current item's line
};

namespace oefening {

// Object names of the score block; they differ between screens.
struct ScoreNamen {
    QString kop = QStringLiteral("lbl1");
    QString score = QStringLiteral("lblScore");
    QString op = QStringLiteral("lbl2");
    QString max = QStringLiteral("lblMaxScore");
};

// "JE SCORE IS" on top, then n "op" m, all on yellow.
struct ScoreBlok {
    Caption* kop = nullptr;
    Caption* score = nullptr;
    Caption* op = nullptr;
    Caption* max = nullptr;
    // Both numbers as plain decimal text.
    void toon(qint16 juist, qint16 gemaakt) const;
};

// Builds the block inside r (design units; 190 × 90 or more reads well).
// lblScore starts at "0", lblMaxScore empty.
ScoreBlok bouwScoreBlok(Screen& s, const QRectF& r, const ScoreNamen& namen = {});

// imgGoed and imgFout hold the two faces and are never visible; imgImage
// shows one of them after a judgement and is empty until the first.
struct Gezichten {
    Picture* goed = nullptr;
    Picture* fout = nullptr;
    Picture* beeld = nullptr;
    // imgImage takes the face of the verdict and is shown; screen readers
    // announce `oordeel` (or, when empty, what the face says).
    void toon(bool juist, const QString& oordeel = {}) const;
};
Gezichten bouwGezichten(Screen& s, const QRectF& imgImage);

// "&MUZIEK AAN/UIT" (cmdMediaPlayer): the background-music toggle, nothing else.
Button* muziekKnop(Screen& s, const QRectF& r);
// "&OPZOEKEN" (cmdZoeken): runs opzoeken(s, marker).
Button* zoekKnop(Screen& s, const QRectF& r, const QString& marker);

// OPZOEKEN: opens the reading aid, txtKwis := marker, hides s (it keeps its state).
void opzoeken(Screen& s, const QString& marker);

// Copies the caption of the score label into score slot `slot` (1..18).
void registreerScore(int slot, const Caption* lblScore);

// Upper-case comparison of whole texts, nothing trimmed.
inline bool zelfdeAntwoord(const QString& a, const QString& b) {
    return a.toUpper() == b.toUpper();
}

} // namespace oefening

// An exercise screen running the question-answer cycle. A subclass builds
// its controls, hands the ones the steps act on to the base (setCycleControls),
// fills them from a question line (vulVraag) and may add to the steps through
// the hooks; everything else is the Regels of the screen.
class Oefening : public Screen {
    Q_OBJECT
  public:
    struct Regels {
        QString bestand = {};                   // "\\Data\\vragen1.txt", under the current directory
        int velden = 0;                         // fields read from a line (highest index + 1)
        int scoreSlot = 0;                      // 1..18
        QString marker = {};                    // txtKwis marker of OPZOEKEN ("" when the screen has none)
        ScreenId volgende = ScreenId::frmKwis1; // what Verder opens
        QString juist = {}, fout = {};          // verdict lines; empty: the face alone gives the verdict
        qint16 punten = 1;                      // what one item counts
        QString aantalOef = QStringLiteral("10");
    };

    // The controls the steps act on.
    struct Controls {
        QWidget* vraag = nullptr;   // txtVraag (may be none)
        QList<QWidget*> antwoorden; // answer boxes (and what hides with them), in order
        QList<QWidget*> feedback;   // feedback controls shown after an answer
        QWidget* oordeel = nullptr; // txtAntwoord2 (verdict line), when the screen has one
        Button* volgende = nullptr; // cmdVolgende
        Button* nogEens = nullptr;  // cmdNogEens
        oefening::ScoreBlok score;
        oefening::Gezichten gezichten;
    };

    Oefening(ScreenId id, Regels regels, const Look& look = Look{});

    // Form_Load: resets the round and loads line 1.
    void formLoad() override;

    const ExerciseState& toestand() const { return m_staat; }

    // Read aloud: the instruction (on the first request only), the question
    // and each answer choice; after a judgement the verdict and its explanation.
    QStringList voorleesTekst() override;
    const Regels& regels() const { return m_regels; }

  protected:
    void setCycleControls(const Controls& c);
    const Controls& cycle() const { return m_c; }

    // Connects a click on an answer control to "txtAntwoord := n; controleerAntwoord".
    void verbindAntwoord(Caption* box, int n);
    void verbindAntwoord(Picture* box, int n);
    // Connects cmdVolgende, cmdNogEens and cmdVerder to their steps.
    void verbindKnoppen(Button* verder);

    // Step 3 of leesVraag: the controls from the fields (the line has at least `velden`).
    virtual void vulVraag(const QuestionLine& q) = 0;
    // A line could not be read: empty what vulVraag fills.
    virtual void leegVraag() {}
    // The judgement; by default txtAntwoord against txtVraag2, upper-cased.
    virtual bool isJuist() const;
    // After Form_Load's own steps (a listening screen plays its fragment here).
    virtual void naFormLoad() {}
    // At the end of VOLGENDE (rondeVoorbij: NOG EENS was offered).
    virtual void naVolgende(bool rondeVoorbij) { Q_UNUSED(rondeVoorbij); }
    // At the end of controleerAntwoord, with the verdict just shown.
    virtual void naOordeel(bool juist) { Q_UNUSED(juist); }
    // At the end of NOG EENS, after the new round's first line is read.
    virtual void naNogEens() {}
    // Before Verder registers the score.
    virtual void voorVerder() {}

    // For vulVraag: loads the picture a question field names into p (an empty
    // field clears it). With eigenMaat the picture keeps its own size, top-left
    // fixed; otherwise it is stretched over p's rectangle. A name that gives no
    // readable picture fails the reading step, with a message naming the file.
    bool zetVraagBeeld(Picture* p, const QString& veld, bool eigenMaat = false);

    // The steps.
    bool leesVraag();                                // false: the line could not be read (message shown)
    bool onleesbaar() const { return m_onleesbaar; } // the current item failed to read: nothing to answer
    void antwoord(int n);                            // txtAntwoord := n, then controleerAntwoord
    void controleerAntwoord();
    void volgende(); // VOLGENDE
    void nogEens();  // NOG EENS
    void verder();   // Verder
    void opzoeken(); // OPZOEKEN

    StateText* txtAantalOef = nullptr;
    StateText* txtVraag2 = nullptr;
    StateText* txtAntwoord = nullptr;

  private:
    void zetOordeel(const QString& tekst);
    // The first answer control that can take the focus now.
    QWidget* eersteAntwoord() const;

    Regels m_regels;
    ExerciseState m_staat;
    Controls m_c;
    bool m_onleesbaar = false; // the current line could not be read: nothing to answer
    QString m_beeldFout;       // set by zetVraagBeeld while vulVraag runs
    bool m_instructieGelezen = false;
};
