// The window's menu bar: the core's menus with their access keys. Alt and
// a menu's key opens it; in an open menu an item's key, Enter or a click
// chooses; the arrow keys move between items and menus; Escape closes.

// The letter of Alt and a key that opens a menu: the physical key's, so
// Option and the key open it on a Mac, where the pair types a sign; the
// typed letter where the event names no key.
function menuLetter(event) {
  const physical = /^Key([A-Z])$/.exec(event.code || '');
  return physical ? physical[1] : accessLetter(event);
}

class MenuBar {
  constructor(core, onChoose) {
    this.core = core;
    this.onChoose = onChoose;
    this.open = -1;
    this.returnFocusTo = null;
    this.bar = element('div', 'menu-bar');
    this.bar.setAttribute('role', 'menubar');
    this.titles = [];
    this.popups = [];
    this.keys = [];
    core.menus.forEach((menu, m) => this.addMenu(menu, m));
    document.addEventListener('pointerdown', (event) => {
      if (this.open >= 0 && !this.bar.contains(event.target) && !this.popups[this.open].contains(event.target))
        this.close(true);
    }, true);
  }

  addMenu(menu, m) {
    const caption = captionWithAccessKey(menu.caption);
    const title = element('div', 'menu-title');
    title.setAttribute('role', 'menuitem');
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    title.setAttribute('aria-keyshortcuts', `Alt+${caption.key}`);
    title.dataset.name = menu.name;
    title.tabIndex = -1;
    title.append(caption.fragment);
    title.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (this.open === m) this.close(true);
      else this.show(m, false);
    });
    title.addEventListener('pointerenter', () => {
      if (this.open >= 0 && this.open !== m) this.show(m, false);
    });
    this.bar.append(title);
    this.titles.push(title);
    this.keys.push(caption.key);

    const popup = element('div', 'menu-popup');
    popup.setAttribute('role', 'menu');
    popup.setAttribute('aria-label', caption.plain);
    popup.dataset.name = menu.name;
    popup.hidden = true;
    popup.itemKeys = [];
    menu.items.forEach((item, i) => {
      const itemCaption = captionWithAccessKey(item.caption);
      const entry = element('div', 'menu-item');
      entry.setAttribute('role', 'menuitem');
      entry.dataset.name = item.name;
      entry.tabIndex = -1;
      entry.append(itemCaption.fragment);
      entry.addEventListener('pointerenter', () => entry.focus());
      entry.addEventListener('pointerdown', (event) => event.preventDefault());
      entry.addEventListener('click', () => this.choose(m, i));
      popup.append(entry);
      popup.itemKeys.push(itemCaption.key);
    });
    this.popups.push(popup);
  }

  // Opens menu m below its title; from the keyboard with its first item active.
  show(m, fromKeyboard) {
    if (this.open < 0) this.returnFocusTo = document.activeElement;
    if (this.open >= 0) this.hidePopup();
    this.open = m;
    const title = this.titles[m];
    const popup = this.popups[m];
    title.classList.add('open');
    title.setAttribute('aria-expanded', 'true');
    popup.style.left = `${title.offsetLeft}px`;
    popup.hidden = false;
    const first = popup.querySelector('.menu-item');
    if (fromKeyboard && first) first.focus();
    else title.focus();
  }

  hidePopup() {
    this.titles[this.open].classList.remove('open');
    this.titles[this.open].setAttribute('aria-expanded', 'false');
    this.popups[this.open].hidden = true;
  }

  // Closes the open menu; the focus goes back where it was.
  close(restoreFocus) {
    if (this.open < 0) return;
    this.hidePopup();
    this.open = -1;
    const back = this.returnFocusTo;
    this.returnFocusTo = null;
    if (restoreFocus && back && back !== document.body && back.isConnected) back.focus();
    else if (document.activeElement && this.bar.contains(document.activeElement)) document.activeElement.blur();
  }

  choose(m, i) {
    this.close(true);
    this.onChoose(m, i);
  }

  // Keys for the menu: true when the key was the menu's.
  handleKey(event) {
    if (this.open < 0) {
      if (event.altKey && !event.ctrlKey && !event.metaKey) {
        const m = this.keys.indexOf(menuLetter(event));
        if (m >= 0) {
          this.show(m, true);
          return true;
        }
      }
      return false;
    }
    const popup = this.popups[this.open];
    const items = [...popup.querySelectorAll('.menu-item')];
    const at = items.indexOf(document.activeElement);
    switch (isTab(event) ? 'Tab' : event.key) {
      case 'Escape': this.close(true); return true;
      case 'ArrowDown': items[(at + 1) % items.length].focus(); return true;
      case 'ArrowUp': items[(at - 1 + items.length) % items.length].focus(); return true;
      case 'ArrowRight': this.show((this.open + 1) % this.titles.length, true); return true;
      case 'ArrowLeft': this.show((this.open - 1 + this.titles.length) % this.titles.length, true); return true;
      case 'Enter':
      case ' ':
        if (at >= 0) this.choose(this.open, at);
        return true;
      case 'Tab': return true;
      default:
        if ((event.key.length === 1 || accessLetter(event)) && !event.ctrlKey && !event.metaKey) {
          const i = popup.itemKeys.indexOf(accessLetter(event));
          if (i >= 0 && popup.itemKeys[i]) this.choose(this.open, i);
          else {
            const m = event.altKey ? this.keys.indexOf(menuLetter(event)) : -1;
            if (m >= 0) this.show(m, true);
          }
          return true;
        }
        return false;
    }
  }
}
