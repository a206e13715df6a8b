// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/look.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QWidget>
#include <memory>

namespace svgbeeld {
class Tekening;
}

// Widgets that keep a rectangle in design units (the screen is designed for
// 800 × 600) and draw their text at the design size under a scaled painter,
// so lines break the same way at every size of the display.
class Scaled {
  public:
    virtual ~Scaled() = default;
    QRectF designRect() const { return m_design; }
    void setDesignRect(const QRectF& r) { m_design = r; }
    // Called by the screen after it set the widget's real geometry.
    virtual void applyScale(double s) { Q_UNUSED(s); }

  protected:
    QRectF m_design;
};

// A label: word-wrapped text, optional ground and border; clickable.
class Caption : public QWidget, public Scaled {
    Q_OBJECT
  public:
    Caption(QWidget* parent, const QString& text, const TextStyle& st);
    QString text() const { return m_text; }
    void setText(const QString& t);
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& st);
    // Lines as they are laid out at the design size (for tests and checks).
    QStringList lines() const;
    // Something reacts to a click on it (an answer box, for instance).
    bool isKlikbaar() const { return isSignalConnected(QMetaMethod::fromSignal(&Caption::clicked)); }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void connectNotify(const QMetaMethod& signal) override;

  private:
    QString m_text;
    TextStyle m_style;
    bool m_pressed = false;
};

// A push button, coloured or in the system's colours, with its access key.
class Button : public QPushButton, public Scaled {
    Q_OBJECT
  public:
    Button(QWidget* parent, const QString& caption, const TextStyle& st, const QColor& ground = {});
    const TextStyle& style() const { return m_style; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    TextStyle m_style;
    QColor m_ground;
};

// A one-line text box; the font follows the scale. Read-only, it takes the
// focus by a click but not by Tab: there is nothing to do in it by keys.
class LineBox : public QLineEdit, public Scaled {
    Q_OBJECT
  public:
    LineBox(QWidget* parent, const TextStyle& st, bool border);
    void applyScale(double s) override;

  protected:
    void changeEvent(QEvent* e) override;

  private:
    TextStyle m_style;
};

// A multi-line text box; the font follows the scale. A read-only box breaks
// its text into lines at the design size and shows those lines at every size,
// so that glyph widths rounded at small pixel sizes cannot move a break; it
// takes the focus by Tab only while its text needs scrolling (by the arrow keys).
class TextBox : public QPlainTextEdit, public Scaled {
    Q_OBJECT
  public:
    TextBox(QWidget* parent, const TextStyle& st, bool border, bool scrollBar);
    // The text as set (without the line breaks the box adds), or as typed.
    QString text() const { return isReadOnly() ? m_tekst : toPlainText(); }
    void setText(const QString& t);
    void applyScale(double s) override;

  protected:
    void changeEvent(QEvent* e) override;

  private:
    QList<QStringList> alineas() const; // the lines of each paragraph, at the design size
    void toonTekst();

    TextStyle m_style;
    QString m_tekst;
    double m_afgebrokenOp = -1; // design width the shown lines were broken at
};

// Whether a picture file can be shown. Only a regular file is opened (a pipe
// or a device would block, a folder is no picture), and its declared size is
// read before anything else: a picture larger than `grootste` (when given), or
// too large to decode at all, is not read further.
enum class BeeldProef { Goed, Ontbreekt, GeenBestand, TeGroot, Onleesbaar };
BeeldProef proefBeeld(const QString& path, const QSize& grootste = QSize());

// A picture, stretched over its rectangle. SVG sources are drawn at the real
// size, so they stay crisp. A missing or unreadable file is an empty picture.
class Picture : public QWidget, public Scaled {
    Q_OBJECT
  public:
    explicit Picture(QWidget* parent);
    ~Picture() override;
    // File path or ":/beelden/x.svg"; "" clears. A file that fails proefBeeld
    // with `grootste` gives an empty picture.
    void setSource(const QString& path, const QSize& grootste = QSize());
    // The same for an SVG of the program's own, read and drawn at `px` pixels
    // on a thread of its own meanwhile (or taken as drawn when the program was
    // built, if it was at that size); the first paint (or any question about
    // the picture) takes that drawing, waiting for it if need be. The splash's
    // logo: its first paint need not wait for the SVG's parsing and drawing.
    void setSourceVooruit(const QString& path, const QSize& px);
    QString source() const { return m_source; }
    bool isEmpty() const;
    // The picture's own size in pixels (an SVG's declared size); empty when none.
    QSize eigenMaat() const;
    void copyFrom(const Picture* other); // take the other's picture
    void clear() { setSource(QString()); }
    // Something reacts to a click on it (a picture answer, for instance).
    bool isKlikbaar() const { return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked)); }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void connectNotify(const QMetaMethod& signal) override;

  private:
    struct Vooruit;
    void neemVooruit() const; // takes what setSourceVooruit made
    void neemSvg() const;     // reads the SVG of a drawing made when the program was built

    QString m_source;
    QImage m_image;
    std::shared_ptr<svgbeeld::Tekening> m_svg;
    bool m_svgLater = false; // m_source is an SVG not read yet: its drawing came ready-made
    QPixmap m_cache;         // drawn at the current size; redrawn when the size changes
    std::shared_ptr<Vooruit> m_vooruit;
};

// A straight line from one corner of its rectangle to another, or vertical.
class LineShape : public QWidget, public Scaled {
    Q_OBJECT
  public:
    enum Kind { Slash, Vertical, Horizontal };
    LineShape(QWidget* parent, Kind kind);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Kind m_kind;
};

// A piece of state held as text and never shown.
class StateText : public QObject {
    Q_OBJECT
  public:
    StateText(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }
    QString text() const { return m_text; }
    void setText(const QString& t) { m_text = t; }

  private:
    QString m_text;
};

// Space, Enter and Return do what a click does on a control that takes the focus.
bool isKlikToets(const QKeyEvent* e);

// Screen readers: w's accessible name becomes `tekst`, announced at once.
void kondigAan(QWidget* w, const QString& tekst);

// Caption text without its access-key marker.
QString withoutMnemonic(const QString& caption);

// After this long without a key or a click, text cursors stop blinking and
// stay shown (as GTK's do), so that a program left alone on a screen with a
// focused box uses no processor time; the next key or click starts them again.
constexpr int kCursorRestsAfterMs = 10000;
void cursorRestsWhenIdle();
