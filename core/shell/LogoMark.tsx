import { useId } from 'preact/hooks';

const sizes = { small: 28, medium: 40, large: 72 } as const;

export type LogoSize = keyof typeof sizes;

/** The Tifinagh letter yaz as two opposed arcs and a stroke, with the amber "K" badge. */
export function LogoMark({ size = 'medium' }: { size?: LogoSize }) {
  const gradient = `logo-gradient-${useId()}`;
  const px = sizes[size];
  return (
    <svg class="logo-mark" width={px} height={px} viewBox="0 0 64 64" role="img" aria-label="Orvane Kids ⵣK">
      <defs>
        <linearGradient id={gradient} x1="0" y1="0" x2="1" y2="1">
          <stop offset="0" stop-color="#22d3ee" />
          <stop offset="1" stop-color="#4ade80" />
        </linearGradient>
      </defs>
      <rect width="64" height="64" rx="15" fill="#0f1e3d" />
      <g fill="none" stroke={`url(#${gradient})`} stroke-width="5.5" stroke-linecap="round">
        <path d="M17 11 Q32 37 47 11" />
        <path d="M17 53 Q32 27 47 53" />
        <path d="M32 8 V56" />
      </g>
      <circle cx="51" cy="51" r="11" fill="#fbbf24" stroke="#0f1e3d" stroke-width="2.5" />
      <text x="51" y="55.5" text-anchor="middle" font-size="13" font-weight="800" font-family="system-ui, sans-serif" fill="#0f1e3d">
        K
      </text>
    </svg>
  );
}
