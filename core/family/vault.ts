import { isLanguageCode } from '../../i18n/languages';
import { settingsFrom } from '../storage/startupLoad';
import type { RootState } from '../state/rootState';
import { hasStringFields, isPlainObject, isString, listOf, mapOfLists } from '../storage/shapes';
import type { Bookmark, SiblingProfile, StampRecord } from '../storage/records';

/** The family record exchanged with the Learning Service. */
export function buildVault(state: RootState): Record<string, unknown> {
  return {
    siblings: state.profiles,
    activeSiblingId: state.activeProfileId,
    settings: state.settings,
    stampsBySibling: state.stampsByProfile,
    completedLessonsBySibling: state.coursesByProfile,
    practicedVocabBySibling: state.vocabByProfile,
    savedNotebook: state.notebook,
  };
}

const isProfile = (v: unknown): v is SiblingProfile => hasStringFields(v, ['id', 'name', 'avatar', 'ageBand', 'lang', 'createdAt']);
const isStamp = (v: unknown): v is StampRecord => hasStringFields(v, ['id', 'title', 'earnedAt', 'score']);
const isBookmark = (v: unknown): v is Bookmark => hasStringFields(v, ['title', 'slug', 'lang']);

/**
 * A pulled vault replaces the device's parts it carries, in order. Parts of the wrong shape are
 * skipped like absent ones: a vault comes from the network and must not break the interface.
 */
export function applyVault(state: RootState, vault: Record<string, unknown>): RootState {
  let next = state;
  const profiles = listOf(vault.siblings, isProfile);
  if (profiles && profiles.length > 0) {
    const active = profiles.find((p) => p.id === vault.activeSiblingId) ?? (profiles[0] as SiblingProfile);
    next = { ...next, profiles, activeProfileId: active.id, lang: isLanguageCode(active.lang) ? active.lang : next.lang };
  }
  const settings = isPlainObject(vault.settings) ? settingsFrom(vault.settings) : undefined;
  if (settings) next = { ...next, settings };
  const stamps = mapOfLists(vault.stampsBySibling, isStamp);
  if (stamps) next = { ...next, stampsByProfile: stamps };
  const lessons = mapOfLists(vault.completedLessonsBySibling, isString);
  if (lessons) next = { ...next, coursesByProfile: lessons };
  const practiced = mapOfLists(vault.practicedVocabBySibling, isString);
  if (practiced) next = { ...next, vocabByProfile: practiced };
  const notebook = listOf(vault.savedNotebook, isBookmark);
  if (notebook) next = { ...next, notebook };
  return next;
}
