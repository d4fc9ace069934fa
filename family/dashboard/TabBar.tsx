import type { JSX } from 'preact';
import { useEffect, useRef } from 'preact/hooks';
import { patchView, type DashboardTab } from './viewState';

interface TabBarProps {
  tab: DashboardTab;
  profileCount: number;
  blockedCount: number;
}

export function tabLabels(profileCount: number, blockedCount: number): readonly { id: DashboardTab; label: string }[] {
  return [
    { id: 'report', label: '📊 Progress & PIN' },
    { id: 'family', label: `👨👩👧👦 Siblings (${profileCount}) & Sync` },
    { id: 'timer', label: '🌙 Study Timer & Bedtime' },
    { id: 'shields', label: '🛡️ Safety Shields' },
    { id: 'logs', label: `📋 Logs (${blockedCount})` },
  ];
}

export function TabBar({ tab, profileCount, blockedCount }: TabBarProps) {
  const tabs = tabLabels(profileCount, blockedCount);
  const row = useRef<HTMLDivElement>(null);

  // On a narrow screen the row scrolls; keep the chosen tab in view (also when reopened).
  useEffect(() => {
    row.current?.querySelector<HTMLElement>(`#dash-tab-${tab}`)?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }, [tab]);

  // Arrow keys move along the row in reading order, so they swap in right-to-left pages.
  const onKeyDown = (event: JSX.TargetedKeyboardEvent<HTMLDivElement>) => {
    const index = tabs.findIndex((t) => t.id === tab);
    const rtl = getComputedStyle(event.currentTarget).direction === 'rtl';
    const step = { ArrowRight: rtl ? -1 : 1, ArrowLeft: rtl ? 1 : -1 }[event.key];
    let target: number | undefined;
    if (step !== undefined) target = (index + step + tabs.length) % tabs.length;
    else if (event.key === 'Home') target = 0;
    else if (event.key === 'End') target = tabs.length - 1;
    const next = target === undefined ? undefined : tabs[target];
    if (!next) return;
    event.preventDefault();
    patchView({ tab: next.id });
    event.currentTarget.querySelector<HTMLElement>(`#dash-tab-${next.id}`)?.focus();
  };

  return (
    <div ref={row} class="dash-tabs" role="tablist" aria-label="Parent settings" onKeyDown={onKeyDown}>
      {tabs.map((t) => (
        <button
          dir="auto"
          type="button"
          key={t.id}
          id={`dash-tab-${t.id}`}
          class="dash-tab"
          role="tab"
          aria-selected={t.id === tab}
          aria-controls={`dash-panel-${t.id}`}
          tabIndex={t.id === tab ? 0 : -1}
          onClick={() => patchView({ tab: t.id })}
        >
          {t.label}
        </button>
      ))}
    </div>
  );
}
