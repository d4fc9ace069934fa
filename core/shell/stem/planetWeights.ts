export const planetFactors = [
  { label: '🌕 Moon', factor: 0.165 },
  { label: '🔴 Mars', factor: 0.38 },
  { label: '🪐 Jupiter', factor: 2.53 },
  { label: '💍 Saturn', factor: 1.06 },
  { label: '☀️ Mercury', factor: 0.38 },
  { label: '🔵 Neptune', factor: 1.14 },
] as const;

/** The weight on a planet as shown: the typed earth weight (0 when not a number, never below 0) times the factor. */
export function planetWeight(weightText: string, factor: number): string {
  const earth = Number(weightText);
  const kg = Number.isFinite(earth) ? Math.max(0, earth) : 0;
  // The nudge keeps binary products such as 35 × 2.53 = 88.549999… rounding as decimals do.
  return `${(Math.round(kg * factor * 10 + 1e-7) / 10).toFixed(1)} kg`;
}
