// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/preact';
import { useState } from 'preact/hooks';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultParentSettings, defaultProfile, type ParentSettings, type SiblingProfile } from '../../core/storage/records';
import { resetLockChecks } from './lock';
import ParentDashboard from './ParentDashboard';
import type { ParentDashboardProps } from './ParentDashboardProps';
import { isPinHash, verifyPin } from './pin';
import { resetSettingsWriter } from './settingsWriter';
import { resetDashboardView } from './viewState';

afterEach(() => {
  cleanup();
  resetDashboardView();
  resetSettingsWriter();
  resetLockChecks();
});

const profile = (n: number): SiblingProfile => ({ ...defaultProfile, id: `sib_${n}`, name: `Child ${n}` });

interface Setup {
  settings?: Partial<ParentSettings>;
  props?: Partial<ParentDashboardProps>;
}

/** Plays the app shell: keeps the settings each write hands back, and opens and closes the panel. */
function setup({ settings = {}, props = {} }: Setup = {}) {
  const writes: ParentSettings[] = [];
  const calls = {
    onAddSibling: vi.fn(),
    onDeleteSibling: vi.fn(),
    onSelectSibling: vi.fn(),
    onPushFamilySync: vi.fn(),
    onPullFamilySync: vi.fn(),
    onClearHistory: vi.fn(),
    onGrantBonusMinutes: vi.fn(),
  };
  function Shell() {
    const [current, setCurrent] = useState<ParentSettings>({ ...defaultParentSettings(), ...settings });
    const [open, setOpen] = useState(true);
    return (
      <>
        <button type="button" onClick={() => setOpen(true)}>
          Shield
        </button>
        <ParentDashboard
          open={open}
          onClose={() => setOpen(false)}
          lang="en"
          settings={current}
          onUpdateSettings={(next) => {
            writes.push(next);
            setCurrent(next);
          }}
          blockedEvents={[]}
          learningHistory={[]}
          siblings={[defaultProfile]}
          activeSiblingId={defaultProfile.id}
          syncCode=""
          syncStatusMsg=""
          stats={{ stampsCount: 3, completedLessonsCount: 2, vocabPracticedCount: 5, todayMinutesUsed: 17 }}
          {...calls}
          {...props}
        />
      </>
    );
  }
  render(<Shell />);
  const last = () => writes[writes.length - 1];
  return { writes, last, calls };
}

const tab = (name: RegExp) => fireEvent.click(screen.getByRole('tab', { name }));
const type = (field: HTMLElement, value: string) => fireEvent.input(field, { target: { value } });
const closeAndReopen = () => {
  fireEvent.click(screen.getByRole('button', { name: 'Close' }));
  expect(screen.queryByRole('dialog')).toBeNull();
  fireEvent.click(screen.getByRole('button', { name: 'Shield' }));
};
const lockField = () => screen.getByPlaceholderText('••••');
const unlockWith = (pin: string) => {
  type(lockField(), pin);
  fireEvent.click(screen.getByRole('button', { name: 'Unlock Parent Vault' }));
};

describe('the dialog', () => {
  it('is a modal labelled by its title, takes focus, ignores Escape and closes only by its button', () => {
    setup();
    const dialog = screen.getByRole('dialog', { name: 'Orvane Kids — Parent Guardian & Family Center' });
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    expect(dialog.contains(document.activeElement)).toBe(true);
    fireEvent.keyDown(document.activeElement ?? dialog, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).not.toBeNull();

    const close = screen.getByRole('button', { name: 'Close' });
    const lastBand = screen.getByRole('button', { name: /Scholars Academy/ });
    lastBand.focus();
    fireEvent.keyDown(lastBand, { key: 'Tab' });
    expect(document.activeElement).toBe(close);
    fireEvent.keyDown(close, { key: 'Tab', shiftKey: true });
    expect(document.activeElement).toBe(lastBand);
    screen.getByRole('button', { name: 'Shield' }).focus();
    expect(dialog.contains(document.activeElement)).toBe(true);

    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('opens straight into the five tabs when no PIN is set', () => {
    setup({ props: { siblings: [profile(1), profile(2)], blockedEvents: [] } });
    expect(screen.queryByText('Enter 4-Digit Parent PIN')).toBeNull();
    expect(screen.queryByText('🔒 PIN Armed')).toBeNull();
    expect(screen.getAllByRole('tab').map((t) => [t.textContent, t.getAttribute('aria-selected')])).toEqual([
      ['📊 Progress & PIN', 'true'],
      ['👨👩👧👦 Siblings (2) & Sync', 'false'],
      ['🌙 Study Timer & Bedtime', 'false'],
      ['🛡️ Safety Shields', 'false'],
      ['📋 Logs (0)', 'false'],
    ]);
  });

  it('keeps the tab and typed texts across closing, and locks again on opening while a PIN is set', async () => {
    setup({ settings: { parentPin: '1234' } });
    unlockWith('1234');
    tab(/Safety Shields/);
    type(screen.getByPlaceholderText('Add custom word to block...'), 'poker');
    closeAndReopen();
    expect(screen.getByText('Enter 4-Digit Parent PIN')).toBeTruthy();
    expect((lockField() as HTMLInputElement).value).toBe('');
    unlockWith('1234');
    expect(screen.getByRole('tab', { name: /Safety Shields/ }).getAttribute('aria-selected')).toBe('true');
    expect((screen.getByPlaceholderText('Add custom word to block...') as HTMLInputElement).value).toBe('poker');
  });
});

describe('the PIN', () => {
  it('keeps only digits in both PIN fields and enables the button only at four', () => {
    setup();
    const field = screen.getByPlaceholderText('Set 4-digit PIN (e.g. 4816)') as HTMLInputElement;
    const enable = screen.getByRole('button', { name: 'Enable Parent PIN' }) as HTMLButtonElement;
    for (const [typed, kept, enabled] of [
      ['ab', '', false],
      ['12a', '12', false],
      ['123', '123', false],
      ['1234', '1234', true],
      ['12345', '1234', true],
    ] as const) {
      type(field, typed);
      expect([typed, field.value, enable.disabled]).toEqual([typed, kept, !enabled]);
    }
  });

  it('locks at once when enabled, stores a hash, refuses a wrong PIN and opens with the right one', async () => {
    const { last } = setup();
    type(screen.getByPlaceholderText('Set 4-digit PIN (e.g. 4816)'), '4826');
    fireEvent.click(screen.getByRole('button', { name: 'Enable Parent PIN' }));
    await screen.findByText('Enter 4-Digit Parent PIN');
    await waitFor(() => expect(document.activeElement).toBe(lockField()));
    expect(screen.getByText('🔒 PIN Armed')).toBeTruthy();
    const stored = last()?.parentPin;
    expect(isPinHash(stored)).toBe(true);
    expect(stored).not.toContain('4826');
    expect(await verifyPin('4826', stored)).toBe(true);

    type(lockField(), '12ab');
    expect((lockField() as HTMLInputElement).value).toBe('12');
    unlockWith('1111');
    await screen.findByText('Incorrect Parent PIN. Try again or use Parent Math Recovery below.');
    expect((lockField() as HTMLInputElement).value).toBe('1111');

    unlockWith('4826');
    await screen.findByRole('tablist');
    expect(screen.queryByText(/Incorrect Parent PIN/)).toBeNull();
  });

  it('disables the unlock button while a hash is being checked', async () => {
    const { last } = setup();
    type(screen.getByPlaceholderText('Set 4-digit PIN (e.g. 4816)'), '5050');
    fireEvent.click(screen.getByRole('button', { name: 'Enable Parent PIN' }));
    await screen.findByText('Enter 4-Digit Parent PIN');
    expect(isPinHash(last()?.parentPin)).toBe(true);
    const unlock = screen.getByRole('button', { name: 'Unlock Parent Vault' }) as HTMLButtonElement;
    unlockWith('5050');
    expect(unlock.disabled).toBe(true);
    await screen.findByRole('tablist');
  });

  it('opens with an older four-digit PIN and hashes it in the next write without locking again', async () => {
    const { writes, last } = setup({ settings: { parentPin: '2468' } });
    unlockWith('2468');
    expect(screen.getByRole('tablist')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: /Junior Scientists/ }));
    await waitFor(() => expect(writes).toHaveLength(1));
    expect(last()?.ageGroup).toBe('10-12');
    expect(isPinHash(last()?.parentPin)).toBe(true);
    expect(await verifyPin('2468', last()?.parentPin)).toBe(true);
    expect(screen.getByRole('tablist')).toBeTruthy();
    expect(screen.getByRole('button', { name: /Junior Scientists/ }).getAttribute('aria-pressed')).toBe('true');
  });

  it('is removed for good by the right recovery answer, not by a wrong one', async () => {
    const { last } = setup({ settings: { parentPin: '1234' } });
    fireEvent.click(screen.getByRole('button', { name: /Forgot PIN\? Reset via Adult Calculation/ }));
    const answer = screen.getByLabelText('Adult Verification: Solve (17 × 23) + 46 = ?');
    type(answer, '436');
    fireEvent.click(screen.getByRole('button', { name: 'Reset PIN' }));
    expect(screen.getByText('Check adult calculation: (17 × 23) + 46.')).toBeTruthy();

    type(answer, '437');
    fireEvent.click(screen.getByRole('button', { name: 'Reset PIN' }));
    await screen.findByRole('tablist');
    expect(last() && 'parentPin' in last()!).toBe(false);
    expect(screen.queryByText('🔒 PIN Armed')).toBeNull();
    closeAndReopen();
    expect(screen.getByRole('tablist')).toBeTruthy();
  });

  it('is removed by "Remove PIN"', () => {
    const { last } = setup({ settings: { parentPin: '1234' } });
    unlockWith('1234');
    fireEvent.click(screen.getByRole('button', { name: 'Remove PIN' }));
    expect(last() && 'parentPin' in last()!).toBe(false);
    expect(screen.queryByText('🔒 PIN Armed')).toBeNull();
    expect(screen.getByPlaceholderText('Set 4-digit PIN (e.g. 4816)')).toBeTruthy();
  });
});

describe('the report tab', () => {
  it('shows the four figures and marks the current band', () => {
    setup({ settings: { ageGroup: '13-16' } });
    const figures = screen.getAllByRole('listitem').map((li) => li.textContent);
    expect(figures).toEqual(['3🏅 Scholar Stamps', '2📚 Course Lessons', '5🗣️ Words Practiced', '17m⏱️ Study Time Today']);
    const pressed = screen.getAllByRole('button', { pressed: true });
    expect(pressed.map((b) => b.textContent)).toEqual([expect.stringContaining('Ages 13–16')]);
  });
});

describe('the family tab', () => {
  it.each([
    [1, true, 0],
    [2, true, 2],
    [5, true, 5],
    [6, false, 6],
  ])('with %i profiles: add form %s, %i remove buttons', (count, form, removes) => {
    setup({ props: { siblings: Array.from({ length: count }, (_, i) => profile(i + 1)), activeSiblingId: 'sib_1' } });
    tab(/Siblings/);
    expect(screen.queryByText('+ Add Another Child Profile') !== null).toBe(form);
    expect(screen.queryAllByTitle('Remove profile')).toHaveLength(removes);
  });

  it('shows each profile, selects and removes by id, and creates a profile from the form', () => {
    const { calls } = setup({
      props: { siblings: [profile(1), { ...profile(2), ageBand: '10-12', lang: 'ar' }], activeSiblingId: 'sib_2' },
    });
    tab(/Siblings/);
    const second = screen.getByRole('button', { name: /^Child 2/ });
    expect(second.textContent).toContain('Active');
    expect(second.textContent).toContain('Ages 10-12 • AR');
    fireEvent.click(screen.getByRole('button', { name: /^Child 1/ }));
    expect(calls.onSelectSibling).toHaveBeenCalledWith('sib_1');
    fireEvent.click(screen.getByRole('button', { name: 'Remove profile Child 2' }));
    expect(calls.onDeleteSibling).toHaveBeenCalledWith('sib_2');

    const create = screen.getByRole('button', { name: 'Create Child Profile' });
    fireEvent.click(create);
    expect(calls.onAddSibling).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: '🦉' }));
    fireEvent.change(screen.getByLabelText('Age band'), { target: { value: '4-6' } });
    fireEvent.change(screen.getByLabelText('Language'), { target: { value: 'tzm' } });
    const name = screen.getByPlaceholderText('Child’s first name...') as HTMLInputElement;
    type(name, `  ${'Z'.repeat(30)}`);
    expect(name.value).toHaveLength(24);
    fireEvent.click(create);
    expect(calls.onAddSibling).toHaveBeenCalledWith('Z'.repeat(22), '🦉', '4-6', 'tzm');
    expect(name.value).toBe('');
    expect(screen.getByRole('button', { name: '🦉' }).getAttribute('aria-pressed')).toBe('true');
  });

  it('upper-cases the sync code as typed and pulls the trimmed code', () => {
    const { calls } = setup({ props: { syncCode: 'OK-AB12-CD34', syncStatusMsg: '✅ Synced! Family Code: OK-AB12-CD34' } });
    tab(/Siblings/);
    expect(screen.getByText('OK-AB12-CD34')).toBeTruthy();
    expect(screen.getByRole('status').textContent).toBe('✅ Synced! Family Code: OK-AB12-CD34');
    fireEvent.click(screen.getByRole('button', { name: 'Backup / Sync Now' }));
    expect(calls.onPushFamilySync).toHaveBeenCalledTimes(1);

    const field = screen.getByPlaceholderText('Enter existing code (e.g. OK-XXXX-XXXX)...') as HTMLInputElement;
    const pull = screen.getByRole('button', { name: 'Link & Pull Family Data' });
    type(field, '   ');
    fireEvent.click(pull);
    expect(calls.onPullFamilySync).not.toHaveBeenCalled();
    type(field, ' ok-zz99-yy88 ');
    expect(field.value).toBe(' OK-ZZ99-YY88 ');
    fireEvent.click(pull);
    expect(calls.onPullFamilySync).toHaveBeenCalledWith('OK-ZZ99-YY88');
    expect(field.value).toBe('');
  });
});

describe('the timer tab', () => {
  it('stores 0 for "Unlimited", grants 30 bonus minutes, and fills the bedtime hours when first enabled', () => {
    const { last, writes, calls } = setup({ settings: { dailyLimitMinutes: 60 } });
    tab(/Study Timer/);
    expect(screen.getByText('Today used: 17 minutes. Choose a gentle daily limit:')).toBeTruthy();
    expect(screen.getByRole('button', { name: '60 min / day' }).getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(screen.getByRole('button', { name: 'Unlimited' }));
    expect(last()?.dailyLimitMinutes).toBe(0);
    expect(screen.getByRole('button', { name: 'Unlimited' }).getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(screen.getByRole('button', { name: '+30m Bonus Today' }));
    expect(calls.onGrantBonusMinutes).toHaveBeenCalledWith(30);

    fireEvent.click(screen.getByRole('button', { name: 'Enable Bedtime' }));
    expect(last()).toMatchObject({ bedtimeEnabled: true, bedtimeStart: '20:30', bedtimeEnd: '07:00' });
    const start = screen.getByLabelText('Sleep Starts:') as HTMLInputElement;
    expect([start.value, (screen.getByLabelText('Morning Wake:') as HTMLInputElement).value]).toEqual(['20:30', '07:00']);
    type(start, '21:15');
    expect(last()?.bedtimeStart).toBe('21:15');
    const count = writes.length;
    type(start, '');
    expect(writes).toHaveLength(count);
    fireEvent.click(screen.getByRole('button', { name: '🌙 Bedtime ON' }));
    expect(last()).toMatchObject({ bedtimeEnabled: false, bedtimeStart: '21:15', bedtimeEnd: '07:00' });
  });
});

describe('the shields tab', () => {
  it('adds a custom word once in any letter case and removes it with ×', () => {
    const { writes, last } = setup({ settings: { customBlockedWords: ['casino'] } });
    tab(/Safety Shields/);
    const field = screen.getByPlaceholderText('Add custom word to block...') as HTMLInputElement;
    const block = screen.getByRole('button', { name: 'Block' });
    type(field, '  CaSiNo ');
    fireEvent.click(block);
    expect(writes).toHaveLength(0);
    expect(field.value).toBe('');
    type(field, ' Poker');
    fireEvent.click(block);
    expect(last()?.customBlockedWords).toEqual(['casino', 'poker']);
    fireEvent.click(screen.getByRole('button', { name: 'Stop blocking “casino”' }));
    expect(last()?.customBlockedWords).toEqual(['poker']);
  });

  it('lists the 43 approved domains in order', () => {
    setup();
    tab(/Safety Shields/);
    const line = screen.getByText(/^Default-Deny Walled-Garden Domains \(43\):/).parentElement?.textContent ?? '';
    expect(line).toMatch(/^Default-Deny Walled-Garden Domains \(43\): nasa\.gov, spaceplace\.nasa\.gov, .*, metmuseum\.org$/);
    expect(line.split(', ')).toHaveLength(43);
  });
});

describe('the logs tab', () => {
  it('shows an empty log, then each entry, and clears the history', () => {
    const { calls } = setup({
      props: {
        blockedEvents: [{ id: 'blk_1', timestamp: '14:05', rawInput: 'roblox codes', category: 'GAMES_GAMBLING', reason: 'r', lang: 'en' }],
        learningHistory: [{ query: 'volcano', timestamp: '13:58' }],
      },
    });
    tab(/Logs \(1\)/);
    const blocked = screen.getByRole('list', { name: '🛡️ Blocked Attempts (1)' });
    expect(within(blocked).getByRole('listitem').textContent).toBe('GAMES_GAMBLING: “roblox codes”14:05');
    expect(screen.getByText('volcano').parentElement?.textContent).toBe('volcano (13:58)');
    fireEvent.click(screen.getByRole('button', { name: 'Clear History' }));
    expect(calls.onClearHistory).toHaveBeenCalledTimes(1);
  });

  it('says so when nothing was blocked', () => {
    setup();
    tab(/Logs \(0\)/);
    expect(screen.getByText('Zero blocked attempts recorded on this device.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Clear History' })).toBeNull();
  });
});
