#pragma once

#include <QColor>
#include <QPixmap>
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
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLook(QPainter& painter, bool rightToLeft) const;

    QString caption_;
    QColor background_;
    TextLook look_;
    bool rightToLeft_;
    // The look as last drawn, at a whole-numbered scale, and which way it read.
    QPixmap lookPixels_;
    bool lookRightToLeft_ = false;
};

}  // namespace controls
