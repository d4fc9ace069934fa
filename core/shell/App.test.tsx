// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/preact';
import { afterEach, describe, expect, it } from 'vitest';
import { storageKeys as keys } from '../storage/storageKeys';
import { App } from './App';
import { testServices } from './testing';

afterEach(cleanup);

const eighteen = () => screen.getByTitle('Choose from 18 World Languages');

function renderApp(stored: Record<string, string> = {}) {
  const services = testServices(stored);
  render(<App services={services} />);
  return services.kv;
}

describe('App shell', () => {
  it('marks the "18" button for languages beyond the first five or while the panel is open', () => {
    renderApp();
    expect(eighteen().getAttribute('aria-pressed')).toBe('false');

    fireEvent.click(screen.getByRole('button', { name: 'ⵣ' }));
    expect(eighteen().getAttribute('aria-pressed')).toBe('false');
    expect(eighteen().textContent).toBe('ⵣ 18');

    fireEvent.click(eighteen());
    expect(eighteen().getAttribute('aria-pressed')).toBe('true');
    const panel = screen.getByRole('region', { name: /Choose Any of 18 World Languages/ });
    expect(within(panel).getAllByRole('button', { name: /./ })).toHaveLength(19);
    fireEvent.click(within(panel).getByRole('button', { name: /Deutsch/ }));

    expect(screen.queryByRole('region', { name: /Choose Any of 18/ })).toBeNull();
    expect(eighteen().getAttribute('aria-pressed')).toBe('true');
    expect(document.querySelector('.app')?.getAttribute('lang')).toBe('de');
    expect(document.documentElement.lang).not.toBe('de');
  });

  it('labels the eleven modes in the chosen language, with the passport count', () => {
    renderApp({
      [keys.lang]: 'fr',
      [keys.stampsBySibling]: JSON.stringify({
        sib_default: [
          { id: 'stamp_a', title: 'A', earnedAt: '1', score: '1' },
          { id: 'stamp_b', title: 'B', earnedAt: '1', score: '1' },
        ],
      }),
    });
    const modes = within(screen.getByRole('navigation', { name: 'Modes' })).getAllByRole('button');
    expect(modes).toHaveLength(11);
    expect(modes[0]?.getAttribute('aria-pressed')).toBe('true');
    expect(modes[10]?.textContent).toMatch(/^🏅 .+ \(2\)$/);
    expect(modes[7]?.textContent?.startsWith('ⵣ ')).toBe(true);
  });

  it('shows the banner outside explore and writes a band switch through at once', () => {
    const store = renderApp();
    expect(document.querySelector('.mode-banner')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: '🦉 Wisdom' }));
    expect(screen.getByRole('heading', { name: 'Young Explorers Elementary Academy (Ages 7–9)' })).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Ages 4–6' }));
    expect(screen.getByRole('heading', { name: 'First Wonders Storybook Academy (Ages 4–6)' })).toBeTruthy();
    expect(JSON.parse(store.entries()[keys.parentSettings] ?? '{}').ageGroup).toBe('4-6');
    expect(JSON.parse(store.entries()[keys.siblings] ?? '[]')[0].ageBand).toBe('4-6');
  });

  it('home returns to explore; writes nothing on start', () => {
    const store = renderApp();
    expect(store.entries()).toEqual({});
    fireEvent.click(screen.getByRole('button', { name: /Passport/ }));
    fireEvent.click(screen.getByRole('button', { name: /ORVANE/ }));
    expect(screen.getByRole('button', { name: /Daily & Explore/ }).getAttribute('aria-pressed')).toBe('true');
  });

  it('comes up in English with defaults from a thoroughly corrupted store', () => {
    renderApp({
      [keys.lang]: '{{',
      [keys.parentSettings]: '[1,2]',
      [keys.siblings]: '{"a":1}',
      [keys.activeSibling]: 'nobody',
      [keys.stampsBySibling]: 'null',
      [keys.vocabBySibling]: '[[[',
    });
    expect(document.documentElement.dir).toBe('ltr');
    expect(screen.getByRole('button', { name: /Passport \(0\)/ })).toBeTruthy();
  });
});
