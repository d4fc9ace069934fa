import type { KnowledgeWorld } from '../knowledgeWorlds';

export const wisdom: KnowledgeWorld = {
  id: 'wisdom',
  emoji: '🦉',
  color: '#b45309',
  taglines: {
    '4-6': 'Kindness, sharing, telling the truth & thanking parents',
    '7-9': 'Patience, honesty, courage, teamwork & classic fables',
    '10-12': 'Self-discipline, empathy, questioning rumors & gratitude',
    '13-16': 'Philosophy, Stoic calm, formal logic, ethics & purpose',
  },
  cards: {
    '4-6': [
      { emoji: '💛', title: 'Kindness & Sharing', query: 'Kindness', teaser: 'How one warm smile and sharing toys makes two hearts happy!' },
      { emoji: '🌟', title: 'Telling the Truth', query: 'Honesty', teaser: 'Why honest words make everyone trust and respect you.' },
      { emoji: '🌱', title: 'Patience Like a Little Seed', query: 'Patience', teaser: 'Good things—like tall trees and new skills—grow one day at a time.' },
      { emoji: '🙏', title: 'Saying Thank You', query: 'Gratitude', teaser: 'Noticing every gift from family, nature, and sunshine!' },
      { emoji: '🐢', title: 'The Tortoise & the Hare', query: 'The Tortoise and the Hare', teaser: 'Steady steps win the race over boastful rushing.' },
      { emoji: '🏡', title: 'Helping at Home', query: 'Cooperation', teaser: 'Tidying books and helping parents builds strong families.' },
    ],
    '7-9': [],
    '10-12': [],
    '13-16': [],
  },
};
