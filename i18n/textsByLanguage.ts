import type { LanguageCode } from './languages';
import { englishTexts, mergeTexts, type UiTexts } from './uiTexts';
import { arTexts } from './texts/ar';
import { deTexts } from './texts/de';
import { esTexts } from './texts/es';
import { frTexts } from './texts/fr';
import { hiTexts } from './texts/hi';
import { idTexts } from './texts/id';
import { itTexts } from './texts/it';
import { jaTexts } from './texts/ja';
import { koTexts } from './texts/ko';
import { nlTexts } from './texts/nl';
import { ptTexts } from './texts/pt';
import { ruTexts } from './texts/ru';
import { swTexts } from './texts/sw';
import { trTexts } from './texts/tr';
import { tzmTexts } from './texts/tzm';
import { urTexts } from './texts/ur';
import { zhTexts } from './texts/zh';

export const uiTextsByLanguage: Readonly<Record<LanguageCode, UiTexts>> = {
  en: englishTexts,
  fr: mergeTexts(frTexts),
  ar: mergeTexts(arTexts),
  tzm: mergeTexts(tzmTexts),
  es: mergeTexts(esTexts),
  de: mergeTexts(deTexts),
  it: mergeTexts(itTexts),
  pt: mergeTexts(ptTexts),
  tr: mergeTexts(trTexts),
  ru: mergeTexts(ruTexts),
  zh: mergeTexts(zhTexts),
  ja: mergeTexts(jaTexts),
  ko: mergeTexts(koTexts),
  hi: mergeTexts(hiTexts),
  ur: mergeTexts(urTexts),
  sw: mergeTexts(swTexts),
  nl: mergeTexts(nlTexts),
  id: mergeTexts(idTexts),
};

export function textsFor(code: string): UiTexts {
  return Object.hasOwn(uiTextsByLanguage, code) ? uiTextsByLanguage[code as LanguageCode] : englishTexts;
}
