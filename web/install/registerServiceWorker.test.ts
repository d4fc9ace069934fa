import { afterEach, describe, expect, it, vi } from 'vitest';

async function freshRegister() {
  vi.resetModules();
  return (await import('./registerServiceWorker')).registerServiceWorker;
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('registerServiceWorker', () => {
  it('registers /sw.js for the whole origin once, however often it is called', async () => {
    const register = vi.fn(() => Promise.resolve({}));
    vi.stubGlobal('navigator', { serviceWorker: { register } });
    const registerServiceWorker = await freshRegister();
    registerServiceWorker();
    registerServiceWorker();
    expect(register.mock.calls).toEqual([['/sw.js', { scope: '/' }]]);
  });

  it.each([
    ['refuses by rejecting', () => ({ serviceWorker: { register: () => Promise.reject(new DOMException('refused', 'SecurityError')) } })],
    ['refuses by throwing', () => ({ serviceWorker: { register: () => { throw new DOMException('refused', 'SecurityError'); } } })],
    ['has no service workers', () => ({})],
  ])('stays silent when the browser %s', async (_case, makeNavigator) => {
    const unhandled = vi.fn();
    process.on('unhandledRejection', unhandled);
    vi.stubGlobal('navigator', makeNavigator());
    const registerServiceWorker = await freshRegister();
    expect(() => registerServiceWorker()).not.toThrow();
    await new Promise((resolve) => setTimeout(resolve, 10));
    process.off('unhandledRejection', unhandled);
    expect(unhandled).not.toHaveBeenCalled();
  });
});
