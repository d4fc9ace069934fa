import type { AgeBand } from './ageBands';
import { arts } from './worlds/arts';
import { animals } from './worlds/animals';
import { botany } from './worlds/botany';
import { chemistry } from './worlds/chemistry';
import { cultures } from './worlds/cultures';
import { earth } from './worlds/earth';
import { history } from './worlds/history';
import { humanBody } from './worlds/humanBody';
import { inventions } from './worlds/inventions';
import { lifeskills } from './worlds/lifeskills';
import { math } from './worlds/math';
import { science } from './worlds/science';
import { space } from './worlds/space';
import { wisdom } from './worlds/wisdom';

export interface TopicCard {
  emoji: string;
  /** The card heading, in English; translated at run time. */
  title: string;
  /** The encyclopedia search the card starts; never translated. */
  query: string;
  teaser: string;
}

export type WorldId =
  | 'wisdom' | 'space' | 'animals' | 'human-body' | 'chemistry' | 'science' | 'math'
  | 'earth' | 'history' | 'inventions' | 'lifeskills' | 'arts' | 'botany' | 'cultures';

export interface KnowledgeWorld {
  id: WorldId;
  emoji: string;
  /** Shown in every language for the worlds that the interface texts do not name. */
  name?: string;
  /** Highlight colour of the selected tile and its badge. */
  color: string;
  taglines: Readonly<Record<AgeBand, string>>;
  /** Exactly six cards per band. */
  cards: Readonly<Record<AgeBand, readonly TopicCard[]>>;
}

export const knowledgeWorlds: readonly KnowledgeWorld[] = [
  wisdom, space, animals, humanBody, chemistry, science, math, earth, history, inventions, lifeskills, arts, botany, cultures,
];
