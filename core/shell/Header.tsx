import { Calculator, Download, Languages, Shield, ShieldCheck } from 'lucide-preact';
import { quickLanguages, type LanguageCode, type LanguageInfo } from '../../i18n/languages';
import type { UiTexts } from '../../i18n/uiTexts';
import { LogoMark } from './LogoMark';

interface HeaderProps {
  texts: UiTexts;
  language: LanguageInfo;
  languagePanelOpen: boolean;
  stemOpen: boolean;
  onHome: () => void;
  onChooseLanguage: (code: LanguageCode) => void;
  onToggleLanguagePanel: () => void;
  onToggleStem: () => void;
  onOpenInstall: () => void;
  onOpenDashboard: () => void;
}

export function Header(props: HeaderProps) {
  const { texts, language } = props;
  const outsideQuickFive = !quickLanguages.some((l) => l.code === language.code);
  return (
    <header class="site-header">
      <div class="header-row">
        <button type="button" class="home-button" onClick={props.onHome}>
          <LogoMark size="medium" />
          <span class="home-text">
            <span class="word-mark">
              <span dir="ltr">
                ORVANE <span class="word-mark-accent">KIDS</span>
              </span>
              <span class="safe-badge wide-only">
                <ShieldCheck size={14} aria-hidden="true" />
                {texts.safeGardenBadge}
              </span>
            </span>
            <span class="header-subtitle">{texts.headerSubtitle}</span>
          </span>
        </button>

        <div class="header-tools">
          <div class="language-switch" role="group" aria-label="Language">
            {quickLanguages.map((l) => (
              <button
                type="button"
                key={l.code}
                class="chip-button"
                lang={l.code}
                title={l.nativeName}
                aria-pressed={l.code === language.code}
                onClick={() => props.onChooseLanguage(l.code)}
              >
                {l.shortLabel}
              </button>
            ))}
            <button
              type="button"
              class="chip-button"
              title="Choose from 18 World Languages"
              aria-expanded={props.languagePanelOpen}
              aria-pressed={props.languagePanelOpen || outsideQuickFive}
              onClick={props.onToggleLanguagePanel}
            >
              <Languages size={16} aria-hidden="true" />
              {`${language.flag} 18`}
            </button>
          </div>

          <div class="header-actions">
            <button type="button" class="tool-button" aria-pressed={props.stemOpen} aria-label="STEM" onClick={props.onToggleStem}>
              <Calculator size={18} aria-hidden="true" />
              <span class="medium-up">STEM</span>
            </button>
            <button type="button" class="tool-button" aria-label={texts.appsBtn} onClick={props.onOpenInstall}>
              <Download size={18} aria-hidden="true" />
              <span class="wide-only">{texts.appsBtn}</span>
            </button>
            <button type="button" class="tool-button shield-button" onClick={props.onOpenDashboard}>
              <Shield size={18} aria-hidden="true" />
              <span>{texts.shieldBtn}</span>
            </button>
          </div>
        </div>
      </div>
    </header>
  );
}
