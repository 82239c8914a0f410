// Key presses named as Playwright names them: 'Tab', 'Shift+Tab', 'Alt+d',
// 'Control+End', 'Space', 'a'. Split into the held modifiers and the key.

export const modifierNames = ['Alt', 'Control', 'Meta', 'Shift'];

export function parseKeys(combo) {
  if (typeof combo !== 'string' || combo === '') throw new Error(`press: no key in ${JSON.stringify(combo)}`);
  // 'Shift++' holds Shift over the plus key.
  const parts = combo.endsWith('++') ? [...combo.slice(0, -2).split('+'), '+'] : combo.split('+');
  const key = parts.pop();
  if (key === '') throw new Error(`press: no key in ${JSON.stringify(combo)}`);
  for (const modifier of parts)
    if (!modifierNames.includes(modifier))
      throw new Error(`press: "${modifier}" in ${JSON.stringify(combo)} is not one of ${modifierNames.join(', ')}`);
  return { modifiers: parts, key };
}

// The W3C WebDriver code points of the named keys (its "normalised key
// values"); a single character stands for itself.
export const webDriverKeys = {
  Cancel: '\uE001', Help: '\uE002', Backspace: '\uE003', Tab: '\uE004', Clear: '\uE005',
  Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Pause: '\uE00B',
  Escape: '\uE00C', Space: '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010',
  Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Insert: '\uE016', Delete: '\uE017', Meta: '\uE03D',
  F1: '\uE031', F2: '\uE032', F3: '\uE033', F4: '\uE034', F5: '\uE035', F6: '\uE036',
  F7: '\uE037', F8: '\uE038', F9: '\uE039', F10: '\uE03A', F11: '\uE03B', F12: '\uE03C',
};

export function webDriverKey(name) {
  if ([...name].length === 1) return name;
  const value = webDriverKeys[name];
  if (!value) throw new Error(`press: WebDriver knows no key named "${name}"`);
  return value;
}
