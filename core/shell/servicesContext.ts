import { createContext } from 'preact';
import { useContext } from 'preact/hooks';
import type { AppServices } from './services';

/** The page's services (read-aloud, translation, the service client) for views deep in the tree. */
export const ServicesContext = createContext<AppServices | null>(null);

export function useServices(): AppServices {
  const services = useContext(ServicesContext);
  if (!services) throw new Error('useServices outside the app shell');
  return services;
}
