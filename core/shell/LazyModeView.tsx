import type { ComponentType } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import type { ModeInputs, ModeViewLoaders, ViewMode } from './modeViews';

const loaded = new Map<ViewMode, ComponentType<never>>();

interface LazyModeViewProps<M extends ViewMode> {
  mode: M;
  loaders: ModeViewLoaders;
  inputs: ModeInputs[M];
}

/** Shows the mode's view once its chunk has arrived; a mode without a view shows nothing. */
export function LazyModeView<M extends ViewMode>({ mode, loaders, inputs }: LazyModeViewProps<M>) {
  const [, setVersion] = useState(0);
  const View = loaded.get(mode) as ComponentType<ModeInputs[M]> | undefined;

  useEffect(() => {
    const load = loaders[mode];
    if (View || !load) return;
    let current = true;
    load()
      .then((component) => {
        loaded.set(mode, component as ComponentType<never>);
        if (current) setVersion((v) => v + 1);
      })
      .catch(() => {
        // A chunk that fails to load leaves the main area empty; the next visit tries again.
      });
    return () => {
      current = false;
    };
  }, [mode, loaders, View]);

  return <div class="mode-view" data-mode={mode}>{View ? <View {...inputs} /> : null}</div>;
}
