export const ageBands = ['4-6', '7-9', '10-12', '13-16'] as const;

export type AgeBand = (typeof ageBands)[number];

export const defaultAgeBand: AgeBand = '7-9';

export interface AgeAcademy {
  id: AgeBand;
  emoji: string;
  shortLabel: string;
  academyName: string;
  /** Read-aloud rate handed to speech for this band. */
  speechRate: number;
  pedagogySummary: string;
  /** Size of long reading texts; `wide` applies on windows at least 640 px wide. */
  readerText: { narrow: ReaderTextSize; wide: ReaderTextSize };
}

/** Font size in px; line height as a CSS value (a unitless factor or a length). */
export interface ReaderTextSize {
  fontPx: number;
  lineHeight: string;
}

// Older builds stored other band spellings; "11-13" and "11-14" were teen bands, so they fold up.
const bandAliases: Readonly<Record<string, AgeBand>> = {
  '4-6': '4-6',
  '5-7': '4-6',
  '7-9': '7-9',
  '8-10': '7-9',
  '10-12': '10-12',
  '13-16': '13-16',
  '11-13': '13-16',
  '11-14': '13-16',
};

export function normalizeAgeBand(value: unknown): AgeBand {
  if (typeof value !== 'string' || !Object.hasOwn(bandAliases, value)) return defaultAgeBand;
  return bandAliases[value] ?? defaultAgeBand;
}

export function isAgeBand(value: unknown): value is AgeBand {
  return typeof value === 'string' && (ageBands as readonly string[]).includes(value);
}

export const ageAcademies: Readonly<Record<AgeBand, AgeAcademy>> = {
  '4-6': {
    id: '4-6',
    emoji: '🌱',
    shortLabel: 'Ages 4–6',
    academyName: 'First Wonders Storybook Academy (Ages 4–6)',
    speechRate: 0.88,
    pedagogySummary:
      'Big picture-book letters, gentle spoken narration, animals, colors, numbers 1–20, kindness fables & joyful "Why?" discoveries.',
    readerText: { narrow: { fontPx: 18, lineHeight: '2' }, wide: { fontPx: 20, lineHeight: '28px' } },
  },
  '7-9': {
    id: '7-9',
    emoji: '🚀',
    shortLabel: 'Ages 7–9',
    academyName: 'Young Explorers Elementary Academy (Ages 7–9)',
    speechRate: 0.94,
    pedagogySummary:
      'Planets, dinosaurs, oceans, volcanoes, continents, multiplication, hands-on home experiments & classic character fables.',
    readerText: { narrow: { fontPx: 16, lineHeight: '1.625' }, wide: { fontPx: 18, lineHeight: '28px' } },
  },
  '10-12': {
    id: '10-12',
    emoji: '🔬',
    shortLabel: 'Ages 10–12',
    academyName: 'Junior Scientists & Historians Academy (Ages 10–12)',
    speechRate: 0.98,
    pedagogySummary:
      'Multi-chapter encyclopedias, DNA & cells, 118 chemical elements, world civilizations, algorithms, geometry & critical thinking.',
    readerText: { narrow: { fontPx: 14, lineHeight: '1.625' }, wide: { fontPx: 16, lineHeight: '24px' } },
  },
  '13-16': {
    id: '13-16',
    emoji: '🎓',
    shortLabel: 'Ages 13–16',
    academyName: 'Scholars Academy of Science, Philosophy & Wisdom (Ages 13–16)',
    speechRate: 1,
    pedagogySummary:
      'Deep astrophysics, physiology, algebra & physics formulas, world history, philosophy, ethics, logic & real-life financial wisdom.',
    readerText: { narrow: { fontPx: 14, lineHeight: '28px' }, wide: { fontPx: 16, lineHeight: '24px' } },
  },
};

export function ageAcademy(band: AgeBand): AgeAcademy {
  return ageAcademies[band];
}
