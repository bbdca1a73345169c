// The page's own screen builder (src/view.js), run at build time on a few plain elements, so that
// the menu can be written into the page as HTML and shown before any script has run. The
// elements know just what the builder does with them; anything else fails the build rather than
// write a menu that differs from the one the page builds.
//
// What the builder sets on an element's style goes into a style sheet, one rule per element by
// its id, and not into a style attribute: a site whose policy allows only its own style files
// shows the menu all the same. An id outweighs the page's own rules as a style attribute does.

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);

export const escapeText = (text) =>
  String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');

// The style of one element: properties in the order they were set, written as CSS.
function styleOf() {
  const properties = new Map();
  return new Proxy(
    {},
    {
      set(_, name, value) {
        properties.set(kebab(String(name)), String(value));
        return true;
      },
      get(_, name) {
        if (name === 'cssText') {
          return [...properties].map(([p, v]) => `${p}: ${v};`).join(' ');
        }
        return properties.get(kebab(String(name))) ?? '';
      },
    },
  );
}

// An id as a CSS selector: every character but letters, digits, "-" and "_" escaped.
const idSelector = (id) => `#${id.replace(/[^A-Za-z0-9_-]/g, (c) => `\\${c}`)}`;

// The style sheet of a screen's elements, and the ids it gives those that have none.
class StyleSheet {
  constructor(prefix) {
    this.prefix = prefix;
    this.count = 0;
    /** @type {string[]} */
    this.rules = [];
  }

  /** @param {StaticElement} element */
  add(element) {
    const style = element.style.cssText;
    if (style === '') {
      return;
    }
    if (!element.attributes.has('id')) {
      element.attributes.set('id', `${this.prefix}${this.count}`);
      this.count += 1;
    }
    this.rules.push(`${idSelector(element.attributes.get('id'))} { ${style} }`);
  }
}

class StaticElement {
  /** @param {string} tag @param {StyleSheet} sheet */
  constructor(tag, sheet) {
    this.sheet = sheet;
    this.tagName = tag.toUpperCase();
    /** @type {Map<string, string>} */
    this.attributes = new Map();
    /** @type {Array<StaticElement | string>} */
    this.children = [];
    this.style = styleOf();
    const attributes = this.attributes;
    this.dataset = new Proxy(
      {},
      {
        set(_, name, value) {
          attributes.set(`data-${kebab(String(name))}`, String(value));
          return true;
        },
        get(_, name) {
          return attributes.get(`data-${kebab(String(name))}`);
        },
      },
    );
    this.classList = {
      add: (...names) => {
        const now = (attributes.get('class') ?? '').split(' ').filter((n) => n !== '');
        attributes.set('class', [...new Set([...now, ...names])].join(' '));
      },
    };
  }

  set className(name) {
    this.attributes.set('class', name);
  }

  set type(value) {
    this.attributes.set('type', value);
  }

  set tabIndex(value) {
    this.attributes.set('tabindex', String(value));
  }

  set textContent(text) {
    this.children = [String(text)];
  }

  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }

  append(...nodes) {
    this.children.push(...nodes);
  }

  prepend(...nodes) {
    this.children.unshift(...nodes);
  }

  get outerHTML() {
    this.sheet.add(this);
    const attributes = [...this.attributes];
    const open = [this.tagName.toLowerCase(), ...attributes.map(([n, v]) => `${n}="${escapeAttribute(v)}"`)];
    const inner = this.children
      .map((child) => (typeof child === 'string' ? escapeText(child) : child.outerHTML))
      .join('');
    return `<${open.join(' ')}>${inner}</${this.tagName.toLowerCase()}>`;
  }
}

/**
 * The HTML of a screen as the page builds it from its description, with the focus given to the
 * control that has it when the screen opens, and the style sheet that places its elements.
 * @param {any} description what program.describe(id) returns
 * @param {number} id the screen's id, as the program's change lists name it
 * @param {import('../src/constants.js').CoreConstants} core what constantsOf(module) returns, of
 *   the same program
 * @returns {Promise<{html: string, css: string}>}
 */
export async function staticScreen(description, id, core) {
  const previous = globalThis.document;
  const sheet = new StyleSheet(`written${id}-`);
  globalThis.document = {
    createElement: (tag) => new StaticElement(tag, sheet),
  };
  try {
    const { useConstants } = await import('../src/constants.js');
    useConstants(core);
    const { FormView } = await import('../src/view.js');
    const view = new FormView(description, id, 0);
    view.focusAtOpen.setAttribute('autofocus', '');
    const html = view.element.outerHTML;
    return { html, css: `${sheet.rules.join('\n')}\n` };
  } finally {
    globalThis.document = previous;
  }
}
