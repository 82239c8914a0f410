// Checks run inside the page, the same in every engine: each answers a
// list of what is wrong, empty when all is right.

// Every text on screen that reaches beyond the box that shows it: a
// control that clips it, a button, a menu's title or item, a box's title
// or text. A memo's lines wrap, so a memo is wrong only where a line is
// wider than the memo.
export function cutTexts() {
  const holds = (element) => element.matches('button, .box-title, .box-text, .menu-title, .menu-item, .tooltip')
    || getComputedStyle(element).overflow !== 'visible';
  const edges = (box) => [box.left, box.top, box.right, box.bottom].map((edge) => Math.round(edge * 10) / 10);
  const cut = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (!node.textContent.trim() || parent.closest('script, noscript, textarea') || !parent.checkVisibility()) continue;
    let holder = parent;
    while (holder && !holds(holder)) holder = holder.parentElement;
    if (!holder) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const text = range.getBoundingClientRect();
    const box = holder.getBoundingClientRect();
    // Up to a pixel of the window is the advance rounded to whole pixels
    // for a label's width: the last letter's ink ends before its advance.
    const slack = document.querySelector('.window').getBoundingClientRect().width / 992;
    if (text.left < box.left - slack || text.right > box.right + slack
      || text.top < box.top - slack || text.bottom > box.bottom + slack)
      cut.push(`"${node.textContent.trim()}" at ${edges(text)} in ${holder.dataset.name || holder.className} at ${edges(box)}`);
  }
  for (const area of document.querySelectorAll('textarea'))
    if (area.checkVisibility() && area.scrollWidth > area.clientWidth)
      cut.push(`a line wider than ${area.closest('[data-name]').dataset.name}`);
  return cut;
}

// Every button, memo and picture on screen and in use that the engine does
// not find at the middle of the box it reports for it: where a click, a tap
// or a screen reader's touch would look for it. (A screen covered by a
// topic screen is out of use; the hidden pictures laid under the window
// for a few frames are not on screen.)
export function controlsNotWhereReported() {
  const wrong = [];
  for (const control of document.querySelectorAll('.button, .memo, .image')) {
    if (!control.checkVisibility() || control.closest('[inert], .unseen-pictures') || control.disabled) continue;
    const box = control.getBoundingClientRect();
    const found = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    if (!found || !control.contains(found))
      wrong.push(`${control.dataset.name}: ${found ? found.closest('[data-name]')?.dataset.name || found.className : 'nothing'}`);
  }
  return wrong;
}

// Every picture on screen whose canvas is not exactly the device pixels
// its box covers, or whose box does not lie on whole device pixels. The
// hidden pictures laid under the window for a few frames are not on screen.
export function picturesOffDevicePixels() {
  const wrong = [];
  const ratio = devicePixelRatio;
  for (const canvas of document.querySelectorAll('canvas.image')) {
    if (!canvas.checkVisibility() || canvas.closest('.unseen-pictures')) continue;
    if (!canvas.drawn) {
      wrong.push(`${canvas.dataset.name}: not drawn`);
      continue;
    }
    const box = canvas.getBoundingClientRect();
    const edges = [box.left, box.top, box.right, box.bottom].map((edge) => edge * ratio);
    const whole = edges.map(Math.round);
    if (edges.some((edge, i) => Math.abs(edge - whole[i]) > 0.02)
      || canvas.width !== whole[2] - whole[0] || canvas.height !== whole[3] - whole[1])
      wrong.push(`${canvas.dataset.name}: ${canvas.width} × ${canvas.height} on device pixels ${edges.map((edge) => edge.toFixed(2))}`);
  }
  return wrong;
}

// Holds the hidden pictures under the window the next time the page lays
// them there, until `letUnseenPicturesGo()`: the first frame the page asks
// for once they lie there waits until then; every other frame comes as
// asked.
export function holdUnseenPictures() {
  const ask = window.requestAnimationFrame.bind(window);
  let held = null;
  let holding = true;
  window.requestAnimationFrame = (work) => {
    if (!holding || held || !document.querySelector('.unseen-pictures')) return ask(work);
    held = work;
    return 0;
  };
  window.letUnseenPicturesGo = () => {
    holding = false;
    if (held) ask(held);
  };
}
