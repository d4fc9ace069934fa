import { useCallback, useEffect, useLayoutEffect, useMemo } from 'preact/hooks';
import type { AgeBand } from '../../i18n/ageBands';
import type { LanguageCode } from '../../i18n/languages';
import type { KeyValueStore } from '../storage/keyValueStore';
import { derive } from '../state/derive';
import { goHome } from '../state/navigation';
import { switchBand, switchLanguage, type SwitchResult, type TabRefresh } from '../state/switches';
import { Footer } from './Footer';
import { Header } from './Header';
import { LanguagePanel } from './LanguagePanel';
import { ModeBanner } from './ModeBanner';
import { ModeBar } from './ModeBar';
import { SafetyNotice } from './SafetyNotice';
import { solveExpression } from './stem/expressionSolver';
import { StemPanel } from './stem/StemPanel';
import { useRootState } from './useRootState';

export interface AppProps {
  store: KeyValueStore;
  clock?: () => Date;
  /** Cancels speech synthesis when the interface goes away. */
  stopSpeech?: () => void;
  /** Fetches the active tab's article or results again after a language or band switch. */
  refreshTab?: (refresh: TabRefresh) => void;
}

const systemClock = (): Date => new Date();

export function App({ store, clock = systemClock, stopSpeech, refreshTab }: AppProps) {
  const [state, update, load] = useRootState(store, clock);
  const view = useMemo(() => derive(state), [state]);

  useLayoutEffect(load, [load]);
  useEffect(() => () => stopSpeech?.(), [stopSpeech]);

  // The whole page, not just this tree, runs in the language's direction.
  useLayoutEffect(() => {
    document.documentElement.lang = view.language.code;
    document.documentElement.dir = view.language.dir;
  }, [view.language]);

  const applySwitch = useCallback(
    (run: (s: typeof state) => SwitchResult) => {
      const out: { refresh: TabRefresh | null } = { refresh: null };
      update((s) => {
        const result = run(s);
        out.refresh = result.refresh;
        return result.state;
      });
      if (out.refresh) refreshTab?.(out.refresh);
    },
    [update, refreshTab],
  );
  const chooseLanguage = (code: LanguageCode) => applySwitch((s) => switchLanguage(s, code, derive(s).band));
  const chooseBand = (band: AgeBand) => applySwitch((s) => switchBand(s, band));

  return (
    <div class="app" dir={view.language.dir} lang={view.language.code}>
      <Header
        texts={view.texts}
        language={view.language}
        languagePanelOpen={state.languagePanelOpen}
        stemOpen={state.stemOpen}
        onHome={() => update(goHome)}
        onChooseLanguage={chooseLanguage}
        onToggleLanguagePanel={() => update((s) => ({ ...s, languagePanelOpen: !s.languagePanelOpen }))}
        onToggleStem={() => update((s) => ({ ...s, stemOpen: !s.stemOpen }))}
        onOpenInstall={() => update((s) => ({ ...s, installOpen: true }))}
        onOpenDashboard={() => update((s) => ({ ...s, dashboardOpen: true }))}
      />
      {state.languagePanelOpen && (
        <LanguagePanel
          current={state.lang}
          onChoose={chooseLanguage}
          onClose={() => update((s) => ({ ...s, languagePanelOpen: false }))}
        />
      )}
      <ModeBar
        mode={state.mode}
        texts={view.texts}
        stampCount={view.stamps.length}
        onChoose={(mode) => update((s) => ({ ...s, mode }))}
      />
      <main class="main-area" id="main">
        {state.mode !== 'explore' && (
          <ModeBanner
            emoji={view.academy.emoji}
            academyTitle={view.academyTitle}
            profile={view.profile}
            band={view.band}
            texts={view.texts}
            onChooseBand={chooseBand}
          />
        )}
        {state.safetyNotice && (
          <SafetyNotice verdict={state.safetyNotice} onDismiss={() => update((s) => ({ ...s, safetyNotice: null }))} />
        )}
        {state.stemOpen && (
          <StemPanel
            expressionText={state.expressionText}
            expressionAnswer={state.expressionAnswer}
            weightText={state.weightText}
            onExpressionInput={(expressionText) => update((s) => ({ ...s, expressionText }))}
            onSolve={() =>
              update((s) => {
                const answer = solveExpression(s.expressionText);
                return answer === null ? s : { ...s, expressionAnswer: answer };
              })
            }
            onWeightInput={(weightText) => update((s) => ({ ...s, weightText }))}
            onClose={() => update((s) => ({ ...s, stemOpen: false }))}
          />
        )}
        <div class="mode-view" data-mode={state.mode} />
      </main>
      <Footer />
    </div>
  );
}
