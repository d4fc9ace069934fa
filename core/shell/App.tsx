import { useEffect, useLayoutEffect, useMemo } from 'preact/hooks';
import type { AgeBand } from '../../i18n/ageBands';
import type { LanguageCode } from '../../i18n/languages';
import { ExploreView, type ExploreSlots } from '../explore/ExploreView';
import { closeTab, openNewTab, selectTab, changeTab } from '../explore/tabs';
import { TabStrip } from '../explore/TabStrip';
import { listenOnce } from '../explore/voiceSearch';
import { activeTab, derive } from '../state/derive';
import { goHome } from '../state/navigation';
import type { RootState } from '../state/rootState';
import { switchBand, switchLanguage, type SwitchResult } from '../state/switches';
import { Footer } from './Footer';
import { Header } from './Header';
import { LanguagePanel } from './LanguagePanel';
import { ModeBanner } from './ModeBanner';
import { ModeBar } from './ModeBar';
import { SafetyNotice } from './SafetyNotice';
import type { AppServices } from './services';
import { solveExpression } from './stem/expressionSolver';
import { StemPanel } from './stem/StemPanel';
import { useRootState } from './useRootState';

export interface AppProps {
  services: AppServices;
  exploreSlots?: ExploreSlots;
}

export function App({ services, exploreSlots = {} }: AppProps) {
  const { store, explore, readAloud } = services;
  const state = useRootState(store);
  const view = useMemo(() => derive(state), [state]);
  const update = store.update;
  const tab = activeTab(state);

  useLayoutEffect(() => store.load(), [store]);
  useEffect(() => () => readAloud.stopSpeaking(), [readAloud]);

  // The whole page, not just this tree, runs in the language's direction.
  useLayoutEffect(() => {
    document.documentElement.lang = view.language.code;
    document.documentElement.dir = view.language.dir;
  }, [view.language]);

  const applySwitch = (run: (s: RootState) => SwitchResult): void => {
    const result = run(store.getState());
    update(() => result.state);
    if (result.refresh) explore.refresh(result.refresh);
  };
  const chooseLanguage = (code: LanguageCode) => applySwitch((s) => switchLanguage(s, code, derive(s).band));
  const chooseBand = (band: AgeBand) => applySwitch((s) => switchBand(s, band));
  const now = () => store.clock().getTime();

  const startVoiceSearch = (): void => {
    if (state.voiceListening) {
      update((s) => ({ ...s, voiceListening: false }));
      return;
    }
    const started = listenOnce(
      view.language.speechLocale,
      (transcript) => {
        const id = activeTab(store.getState())?.id;
        if (id) update((s) => changeTab(s, id, (t) => ({ ...t, searchInput: transcript })));
        void explore.safeSearch(transcript);
      },
      () => update((s) => ({ ...s, voiceListening: false })),
    );
    if (started) update((s) => ({ ...s, voiceListening: true }));
  };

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
      {state.mode === 'explore' && (
        <TabStrip
          tabs={state.tabs}
          activeTabId={state.activeTabId}
          newTabLabel={view.texts.newTabBtn}
          onSelect={(id) => update((s) => selectTab(s, id))}
          onClose={(id) => update((s) => closeTab(s, id, now()))}
          onNew={() => update((s) => openNewTab(s, now()))}
        />
      )}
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
        {state.mode === 'explore' && tab ? (
          <ExploreView
            tab={tab}
            searching={state.searching}
            articleLoading={state.articleLoading}
            voiceListening={state.voiceListening}
            notebook={state.notebook}
            detectedCountry={state.detectedCountry}
            texts={view.texts}
            language={view.language}
            academy={view.academy}
            band={view.band}
            bandLabel={view.bandLabel}
            academyTitle={view.academyTitle}
            bandSummary={view.bandSummary}
            slots={exploreSlots}
            onChooseBand={chooseBand}
            onSearchInput={(text) => update((s) => changeTab(s, tab.id, (t) => ({ ...t, searchInput: text })))}
            onSubmit={() => void explore.safeSearch(tab.searchInput)}
            onVoice={startVoiceSearch}
            onOpenArticle={(slug, wikiLang) => void explore.openArticle(slug, wikiLang)}
            onBackToDaily={() =>
              update((s) => changeTab(s, tab.id, (t) => ({ ...t, activeQuery: '', articles: [], photos: [] })))
            }
          />
        ) : (
          <div class="mode-view" data-mode={state.mode} />
        )}
      </main>
      <Footer />
    </div>
  );
}
