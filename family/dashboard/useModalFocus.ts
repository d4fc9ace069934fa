import type { RefObject } from 'preact';
import { useEffect, useLayoutEffect, useRef } from 'preact/hooks';

const focusableSelector = [
  'a[href]',
  'button:not([disabled])',
  'input:not([disabled]):not([type="hidden"])',
  'select:not([disabled])',
  'textarea:not([disabled])',
  '[tabindex]:not([tabindex="-1"])',
].join(',');

function focusables(root: HTMLElement): HTMLElement[] {
  return [...root.querySelectorAll<HTMLElement>(focusableSelector)].filter((el) => !el.closest('[hidden]'));
}

function focusStart(root: HTMLElement): void {
  const preferred = root.querySelector<HTMLElement>('[data-autofocus]');
  (preferred ?? root).focus();
}

/**
 * Keeps keyboard focus inside the dialog while it is open: focus moves in when it opens, Tab and
 * Shift+Tab wrap around, focus that lands outside (or on nothing, when the focused control went
 * away) is brought back, and the control that had focus before opening gets it back on close.
 */
export function useModalFocus(dialog: RefObject<HTMLElement>, open: boolean): void {
  const before = useRef<HTMLElement | null>(null);

  useLayoutEffect(() => {
    if (!open) return;
    const active = document.activeElement;
    before.current = active instanceof HTMLElement ? active : null;
    const root = dialog.current;
    if (root && !root.contains(document.activeElement)) focusStart(root);
    return () => {
      const back = before.current;
      if (back?.isConnected) back.focus();
    };
  }, [open, dialog]);

  // After every render: a control that held focus may have been replaced (lock screen ↔ tabs),
  // and a field that asks for focus (the PIN entry) takes it over from the dialog itself.
  useEffect(() => {
    const root = dialog.current;
    if (!open || !root) return;
    const active = document.activeElement;
    if (!root.contains(active) || (active === root && root.querySelector('[data-autofocus]'))) focusStart(root);
  });

  useEffect(() => {
    if (!open) return;
    const onKeyDown = (event: KeyboardEvent) => {
      const root = dialog.current;
      if (!root || event.key !== 'Tab') return;
      const items = focusables(root);
      const first = items[0];
      const last = items[items.length - 1];
      const active = document.activeElement;
      if (!first || !last) {
        event.preventDefault();
        root.focus();
      } else if (event.shiftKey && (active === first || active === root || !root.contains(active))) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && (active === last || !root.contains(active))) {
        event.preventDefault();
        first.focus();
      }
    };
    const onFocusIn = (event: FocusEvent) => {
      const root = dialog.current;
      if (root && event.target instanceof Node && !root.contains(event.target)) focusStart(root);
    };
    document.addEventListener('keydown', onKeyDown, true);
    document.addEventListener('focusin', onFocusIn, true);
    return () => {
      document.removeEventListener('keydown', onKeyDown, true);
      document.removeEventListener('focusin', onFocusIn, true);
    };
  }, [open, dialog]);
}
