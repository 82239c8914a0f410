#pragma once

class QString;
class QWidget;

namespace controls {

// Gives the shown top-level `window` the name a task bar shows for it: the
// program's title rather than the window's caption, as the Windows task bar
// shows it. On X11 both the newer UTF-8 property and the older
// Latin-1 one carry it.
void setIconName(QWidget* window, const QString& name);

}  // namespace controls
