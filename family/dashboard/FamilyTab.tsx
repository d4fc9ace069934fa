import { CloudDownload, CloudUpload, Trash2, UserPlus } from 'lucide-preact';
import { ageAcademies, ageBands, isAgeBand } from '../../i18n/ageBands';
import { isLanguageCode, languageTable } from '../../i18n/languages';
import { avatarChoices, keepNameLength, maxNameLength, maxProfiles } from './edits';
import type { ParentDashboardProps } from './ParentDashboardProps';
import { patchView, type DashboardView } from './viewState';

type FamilyTabProps = Pick<
  ParentDashboardProps,
  | 'siblings'
  | 'activeSiblingId'
  | 'onSelectSibling'
  | 'onAddSibling'
  | 'onDeleteSibling'
  | 'syncCode'
  | 'syncStatusMsg'
  | 'onPushFamilySync'
  | 'onPullFamilySync'
> & { view: DashboardView };

export function FamilyTab(props: FamilyTabProps) {
  const { view, siblings } = props;
  // The active profile is the one with the active id, else the first.
  const activeId = siblings.some((s) => s.id === props.activeSiblingId) ? props.activeSiblingId : siblings[0]?.id;

  const createProfile = () => {
    const name = view.newName.trim();
    if (name === '') return;
    props.onAddSibling(name, view.newAvatar, view.newBand, view.newLang);
    patchView({ newName: '' });
  };

  const pull = () => {
    const code = view.syncEntry.trim();
    if (code === '') return;
    props.onPullFamilySync(code);
    patchView({ syncEntry: '' });
  };

  return (
    <div class="dash-stack">
      <section class="dash-card" aria-labelledby="dash-profiles-heading">
        <h3 id="dash-profiles-heading" dir="auto">
          👨👩👧👦 Family Sibling Profiles (Separate Age Bands, Languages &amp; Passports)
        </h3>
        <ul class="dash-profiles">
          {siblings.map((sibling) => {
            const active = sibling.id === activeId;
            return (
              <li key={sibling.id} class="dash-profile" data-active={active}>
                <button
                  dir="auto"
                  type="button"
                  class="dash-profile-select"
                  aria-pressed={active}
                  onClick={() => props.onSelectSibling(sibling.id)}
                >
                  <span class="dash-profile-avatar" aria-hidden="true">
                    {sibling.avatar}
                  </span>
                  <span class="dash-profile-text">
                    <span class="dash-profile-name">
                      <bdi>{sibling.name}</bdi>
                      {active && <span class="dash-active-badge">Active</span>}
                    </span>
                    <span class="dash-muted" dir="ltr">{`Ages ${sibling.ageBand} • ${String(sibling.lang).toUpperCase()}`}</span>
                  </span>
                </button>
                {siblings.length > 1 && (
                  <button
                    type="button"
                    class="dash-icon-button"
                    title="Remove profile"
                    aria-label={`Remove profile ${sibling.name}`}
                    onClick={() => props.onDeleteSibling(sibling.id)}
                  >
                    <Trash2 size={16} aria-hidden="true" />
                  </button>
                )}
              </li>
            );
          })}
        </ul>

        {siblings.length < maxProfiles && (
          <form
            class="dash-add-profile"
            aria-labelledby="dash-add-heading"
            onSubmit={(event) => {
              event.preventDefault();
              createProfile();
            }}
          >
            <h4 id="dash-add-heading" dir="auto">
              + Add Another Child Profile
            </h4>
            <div class="dash-avatars" role="group" aria-label="Avatar">
              {avatarChoices.map((avatar) => (
                <button
                  type="button"
                  key={avatar}
                  class="dash-avatar"
                  aria-pressed={avatar === view.newAvatar}
                  onClick={() => patchView({ newAvatar: avatar })}
                >
                  {avatar}
                </button>
              ))}
            </div>
            <div class="dash-add-fields">
              <input
                class="dash-input"
                type="text"
                maxLength={maxNameLength}
                autoComplete="off"
                dir="auto"
                aria-label="Child’s first name"
                placeholder="Child’s first name..."
                value={view.newName}
                onInput={(event) => {
                  const field = event.currentTarget;
                  field.value = keepNameLength(field.value);
                  patchView({ newName: field.value });
                }}
              />
              <select
                class="dash-input"
                aria-label="Age band"
                value={view.newBand}
                onChange={(event) => {
                  const band = event.currentTarget.value;
                  if (isAgeBand(band)) patchView({ newBand: band });
                }}
              >
                {ageBands.map((band) => (
                  <option key={band} value={band}>
                    {ageAcademies[band].shortLabel}
                  </option>
                ))}
              </select>
              <select
                class="dash-input"
                aria-label="Language"
                value={view.newLang}
                onChange={(event) => {
                  const code = event.currentTarget.value;
                  if (isLanguageCode(code)) patchView({ newLang: code });
                }}
              >
                {languageTable.map((language) => (
                  <option key={language.code} value={language.code} lang={language.code}>
                    {`${language.flag} ${language.nativeName}`}
                  </option>
                ))}
              </select>
              <button dir="auto" type="submit" class="primary-button dash-with-icon">
                <UserPlus size={16} aria-hidden="true" /> Create Child Profile
              </button>
            </div>
          </form>
        )}
      </section>

      <section class="dash-card dash-sync" aria-labelledby="dash-sync-heading">
        <h3 id="dash-sync-heading" dir="auto">
          Sovereign Family Sync Code (Zero Child Email Needed)
        </h3>
        <p class="dash-muted" dir="auto">
          Sync sibling profiles, Passport Stamps, course diplomas, and Parent PIN across tablet, phone, and PC!
        </p>
        <div class="dash-row">
          <button dir="auto" type="button" class="primary-button dash-with-icon" onClick={props.onPushFamilySync}>
            <CloudUpload size={16} aria-hidden="true" />
            {props.syncCode === '' ? 'Generate Sync Code' : 'Backup / Sync Now'}
          </button>
          {props.syncCode !== '' && (
            <p class="dash-sync-code" dir="auto">
              Your Family Sync Code: <strong dir="ltr">{props.syncCode}</strong>
            </p>
          )}
        </div>
        <form
          class="dash-row"
          onSubmit={(event) => {
            event.preventDefault();
            pull();
          }}
        >
          <input
            class="dash-input dash-code-input"
            type="text"
            autoComplete="off"
            autoCapitalize="characters"
            spellcheck={false}
            dir="ltr"
            aria-label="Family sync code"
            placeholder="Enter existing code (e.g. OK-XXXX-XXXX)..."
            value={view.syncEntry}
            onInput={(event) => {
              const field = event.currentTarget;
              const upper = field.value.toUpperCase();
              if (upper !== field.value) {
                const caret = field.selectionStart;
                field.value = upper;
                if (caret !== null) field.setSelectionRange(caret, caret);
              }
              patchView({ syncEntry: upper });
            }}
          />
          <button dir="auto" type="submit" class="secondary-button dash-with-icon">
            <CloudDownload size={16} aria-hidden="true" />
            Link &amp; Pull Family Data
          </button>
        </form>
        <p class="dash-sync-status" role="status" dir="auto">
          {props.syncStatusMsg}
        </p>
      </section>
    </div>
  );
}
