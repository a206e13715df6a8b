// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small speaker button at the right end of the title strip: reads the
// screen aloud, or stops reading.
#include "app/widgets.h"
#include <QPushButton>

class LeesKnop : public QPushButton, public Scaled {
    Q_OBJECT
  public:
    explicit LeesKnop(QWidget* parent);
    // Drawn with sound waves while the screen is being read.
    void zetSpreekt(bool spreekt);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    bool m_spreekt = false;
};
