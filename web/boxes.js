// The message boxes of "Exit": a modal dialog with the box's title, icon,
// text and buttons, centred on the screen. Enter answers with the focused
// button (at first the default one), Escape with the box's escape button,
// a button's access key (with or without Alt) with that button.

function boxIcon(asks) {
  const namespace = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(namespace, 'svg');
  svg.setAttribute('class', 'box-icon');
  svg.setAttribute('width', '32');
  svg.setAttribute('height', '32');
  svg.setAttribute('aria-hidden', 'true');
  const disc = document.createElementNS(namespace, 'circle');
  disc.setAttribute('cx', '16');
  disc.setAttribute('cy', '16');
  disc.setAttribute('r', '14.5');
  disc.setAttribute('fill', colourCss(asks ? scheme.White : scheme.Blue));
  disc.setAttribute('stroke', colourCss(scheme.Black));
  const sign = document.createElementNS(namespace, 'text');
  sign.setAttribute('x', '16');
  sign.setAttribute('y', '23');
  sign.setAttribute('text-anchor', 'middle');
  sign.setAttribute('fill', colourCss(asks ? scheme.Blue : scheme.White));
  sign.setAttribute('class', 'box-icon-sign');
  sign.textContent = asks ? '?' : 'i';
  svg.append(disc, sign);
  return svg;
}

// A box as large as the window's scale makes it, about its centre, where
// the browser centres it.
function scaleBox(dialog, scale) {
  dialog.style.transform = scale === 1 ? '' : `scale(${scale})`;
}

// Shows the box modally where the browser can (a dialog's showModal); an
// older one gets the same box over a cover that takes every press, with the
// window behind it out of reach.
function openModally(dialog, behind) {
  document.body.append(dialog);
  if (typeof dialog.showModal === 'function') {
    dialog.showModal();
    return () => dialog.remove();
  }
  const cover = element('div', 'box-cover');
  cover.addEventListener('pointerdown', (event) => event.preventDefault());
  dialog.classList.add('box-without-dialog');
  dialog.setAttribute('role', 'dialog');
  dialog.setAttribute('aria-modal', 'true');
  dialog.setAttribute('open', '');
  dialog.before(cover);
  behind.inert = true;
  behind.setAttribute('aria-hidden', 'true');
  return () => {
    behind.inert = false;
    behind.removeAttribute('aria-hidden');
    cover.remove();
    dialog.remove();
  };
}

// Shows the box, scaled as the window is, and resolves with the index of
// the button that answered.
function showBox(box, font, scale, behind) {
  return new Promise((resolve) => {
    const dialog = element('dialog', 'box');
    const title = element('div', 'box-title');
    title.id = 'box-title';
    title.textContent = box.title;
    const text = element('p', 'box-text');
    text.id = 'box-text';
    text.textContent = box.text;
    dialog.setAttribute('aria-labelledby', title.id);
    dialog.setAttribute('aria-describedby', text.id);
    applyFont(dialog, font);
    scaleBox(dialog, scale);
    const body = element('div', 'box-body');
    body.append(boxIcon(box.asks), text);
    const row = element('div', 'box-buttons');
    const keys = [];
    const buttons = box.buttons.map((marked, index) => {
      const caption = captionWithAccessKey(marked);
      const button = element('button', 'box-button');
      button.type = 'button';
      button.append(caption.fragment);
      if (caption.key) button.setAttribute('aria-keyshortcuts', caption.key);
      button.addEventListener('click', () => answer(index));
      keys.push(caption.key);
      row.append(button);
      return button;
    });
    dialog.append(title, body, row);

    let remove = () => {};
    let answered = false;
    const answer = (index) => {
      if (answered) return;
      answered = true;
      remove();
      resolve(index);
    };
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      answer(box.escapeButton);
    });
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && event.repeat) event.preventDefault();
      if (event.key === 'Escape') {
        // Where the browser's dialog does not answer Escape itself.
        event.preventDefault();
        answer(box.escapeButton);
        return;
      }
      if (!event.ctrlKey && !event.metaKey) {
        const index = keys.indexOf(accessLetter(event));
        if (index >= 0 && keys[index]) {
          event.preventDefault();
          answer(index);
        }
      }
      // The buttons of the box are the only stops of Tab and the arrow keys.
      if (isTab(event) || event.key.startsWith('Arrow')) {
        event.preventDefault();
        const at = buttons.indexOf(document.activeElement);
        const back = event.shiftKey || event.key === 'ArrowLeft' || event.key === 'ArrowUp';
        buttons[(at + (back ? buttons.length - 1 : 1)) % buttons.length].focus();
      }
      event.stopPropagation();
    });
    remove = openModally(dialog, behind);
    buttons[Math.max(0, box.defaultButton)].focus();
  });
}
