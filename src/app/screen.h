// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/look.h"
#include "app/screenid.h"
#include "app/widgets.h"
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class LeesKnop;
// A ring round the control with the focus in `venster`, drawn `schaal()` times
// the design size; volgFocus puts it over the window's controls.
QWidget* maakFocusRing(QWidget* venster, std::function<double()> schaal);
void volgFocus(QWidget* ring, const QRect& geometrie);

// One screen of the program: a window of its own, laid out for 800 × 600 and
// scaled uniformly to fill the display; the rest is filled with its colour.
class Screen : public QWidget {
    Q_OBJECT
  public:
    struct Look {
        quint32 achtergrond = kleuren::lichtgroen;
        QString titel = QString::fromLatin1(kVensterTitel);
        QSizeF ontwerp = QSizeF(800, 600);
    };

    Screen(ScreenId id, const Look& look);
    explicit Screen(ScreenId id) : Screen(id, Look{}) {}
    // The focus ring goes first: while QWidget takes the window down it moves
    // the focus, and the ring would ask a screen that is no longer there for its scale.
    ~Screen() override;

    ScreenId screenId() const { return m_id; }
    QSizeF designSize() const { return m_look.ontwerp; }
    double scale() const { return m_scale; }
    QPointF offset() const { return m_offset; }

    // Runs once, before the screen is first shown (and again where a screen says so).
    virtual void formLoad() {}

    // Design coordinates ↔ widget coordinates.
    QPointF toWidget(const QPointF& design) const { return m_offset + design * m_scale; }
    QPointF toDesign(const QPointF& widget) const { return (widget - m_offset) / m_scale; }

    // Places a widget at a design rectangle; the screen keeps it scaled.
    template <class W> W* place(W* w, const QRectF& design) {
        w->setDesignRect(design);
        m_placed.push_back(w);
        layoutOne(w);
        return w;
    }
    // Moves a placed widget to another design rectangle.
    void moveTo(QWidget* w, const QRectF& design);

    // An OK message about this screen. Asked while the screen is still being
    // loaded, it waits until the screen is on view, so that it never stands
    // over the screen the child is leaving.
    void melding(const QString& titel, const QString& tekst);
    // Shows the messages that waited; the screen host calls it after showing.
    void toonWachtendeMeldingen();

    // Reading aloud (F2 or the speaker button): what is read, piece by piece.
    // By default every visible text and label in reading order (top to
    // bottom, left to right), or the buttons' captions on a screen without text.
    virtual QStringList voorleesTekst();
    // Reads the screen aloud, or stops when it is being read.
    void leesVoor();

  protected:
    // Builders for the controls of a screen; each gets its object name.
    Caption* label(const QString& name, const QRectF& r, const QString& text, const TextStyle& st);
    Button* button(const QString& name, const QRectF& r, const QString& caption, const TextStyle& st,
                   quint32 grond);
    Button* standardButton(const QString& name, const QRectF& r, const QString& caption, double pt = 15.75,
                           bool bold = false);
    LineBox* lineBox(const QString& name, const QRectF& r, const TextStyle& st, bool border,
                     const QString& accessibleName);
    TextBox* textBox(const QString& name, const QRectF& r, const TextStyle& st, bool border, bool scrollBar,
                     const QString& accessibleName);
    Picture* picture(const QString& name, const QRectF& r, const QString& source, const QString& description);
    LineShape* line(const QString& name, const QRectF& r, LineShape::Kind kind);
    QTimer* timer(const QString& name, int ms);
    StateText* state(const QString& name);

    // The title strip "SONORIJN : uit liefde voor muziek." at the top left.
    Caption* titleStrip();
    // The exit button at the bottom centre.
    Button* exitButton(const QString& name, const QString& caption);

    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    // The window manager's close request (Alt+F4, a task bar's "close") is
    // refused: a screen ends only through its own buttons and the screen host,
    // so no round, score or question is lost on the way out.
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;

    // With the focus on the screen itself, Tab goes on from where the focus
    // started (see showEvent).
    bool focusNextPrevChild(bool next) override;

  public:
    // Tab follows the reading order of the controls that take the focus: row by
    // row from the top (controls whose tops lie within the upper half of the
    // row's first control share its row), left to right within a row.
    void ordenTabVolgorde();

  private:
    void layoutOne(QWidget* w);
    // The visible controls that take the focus by Tab, or (metKlik) by a click
    // as well, in reading order.
    std::vector<QWidget*> leesVolgorde(bool metKlik) const;

    ScreenId m_id;
    Look m_look;
    double m_scale = 1.0;
    QPointF m_offset;
    std::vector<QWidget*> m_placed;
    class FocusRing* m_ring = nullptr;
    QPointer<QWidget> m_startNa; // the read-only box the focus starts at (held by the screen)
    std::vector<std::pair<QString, QString>> m_wachtend;
    LeesKnop* m_leesKnop = nullptr;
};
