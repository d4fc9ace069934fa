import type { ComponentType } from 'preact';
import { useEffect, useState } from 'preact/hooks';

interface LazyDialogProps<P extends { open: boolean }> {
  load: (() => Promise<ComponentType<P>>) | undefined;
  props: P;
}

/**
 * Loads a dialog the first time it opens and keeps it mounted afterwards, so its own view
 * state (a chosen tab, typed text) survives closing and opening again.
 */
export function LazyDialog<P extends { open: boolean }>({ load, props }: LazyDialogProps<P>) {
  const [View, setView] = useState<ComponentType<P> | null>(null);
  const wanted = props.open;
  useEffect(() => {
    if (!wanted || View || !load) return;
    let current = true;
    load()
      .then((component) => {
        if (current) setView(() => component);
      })
      .catch(() => {
        // Not loaded: the next opening tries again.
      });
    return () => {
      current = false;
    };
  }, [wanted, View, load]);
  return View ? <View {...props} /> : null;
}
