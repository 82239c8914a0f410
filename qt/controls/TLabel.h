#pragma once

#include <QColor>
#include <QWidget>

#include "look.h"

namespace controls {

// One line of text on an opaque background, sized to its text: as wide as
// the text and as high as a line of its font, its top-left corner staying
// where it was placed. A label that reads right to left does so only where
// the desktop's language is written right to left.
class TLabel : public QWidget {
    Q_OBJECT
public:
    // `background` invalid: the parent's colour.
    TLabel(const QString& caption, QColor background, const TextLook& look, bool rightToLeft, QWidget* parent);

    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor background_;
    TextLook look_;
    bool rightToLeft_;
};

}  // namespace controls
