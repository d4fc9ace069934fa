export const modeIds = [
  'explore', 'courses', 'languages', 'wisdom', 'academy', 'tutor', 'atlas', 'heritage', 'studio', 'videos', 'passport',
] as const;

export type ModeId = (typeof modeIds)[number];
