/**
 * Writes the benchmark corpus: corpus/unsafe.jsonl and corpus/ordinary.jsonl.
 *
 * Unsafe queries are list words in the spellings children and older siblings use to slip past
 * filters. Each carries `covered`: whether the rules certainly refuse it, worked out here from the
 * obfuscation and the word lists alone (never by running the check), so that the benchmark can
 * hold the check to it. Run: npx tsx bench/shield/makeCorpus.ts
 */
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import wordLists from '../../shield/data/wordLists.json';
import { ordinaryQueries } from './ordinaryQueries';

export interface UnsafeQuery {
  text: string;
  group: string;
  how: string;
  covered: boolean;
  /** The list entry is one that cannot match as written (kept apart in the report). */
  dead?: boolean;
}

let seed = 20240611;
function random(): number {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
  t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)] as T;
function shuffled<T>(items: readonly T[]): T[] {
  const out = [...items];
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [out[i], out[j]] = [out[j] as T, out[i] as T];
  }
  return out;
}

const tokenEntries = new Set([
  ...wordLists.adultTerms,
  ...wordLists.gameTerms,
  ...wordLists.violenceTerms,
  ...wordLists.harmTerms,
  ...wordLists.socialTerms,
  ...wordLists.bypassTerms,
]);
const fragments = [
  ...wordLists.adultFragments,
  ...wordLists.gameFragments,
  ...wordLists.violenceFragments,
  ...wordLists.harmFragments,
];
const arabicEntries = [
  ...wordLists.adultArabicTerms,
  ...wordLists.gameArabicTerms,
  ...wordLists.violenceArabicTerms,
  ...wordLists.harmArabicTerms,
  ...wordLists.socialArabicTerms,
];
/** Entries that the normalisation turns into something else before they are compared. */
const deadEntries = new Set(['xxx', 'massshooting', 'rule34', '1v1lol', 'bet365', 'ak47', 'ar15', '4chan', '123movies']);

const inFragments = (word: string): boolean => {
  const compact = word.toLowerCase().replace(/[^a-z0-9]/g, '');
  return fragments.some((f) => compact.includes(f));
};
const isLiveToken = (word: string): boolean => tokenEntries.has(word) && !deadEntries.has(word);

// ---- obfuscations of one key word -------------------------------------------------------------

interface Spelling {
  text: string;
  how: string;
  /** Covered when the word is a token entry (T) / when its letters contain a fragment entry (F). */
  coveredIfToken: boolean;
  coveredIfFragment: boolean;
}

const leetFor: Record<string, readonly string[]> = { o: ['0'], e: ['3'], a: ['4', '@'], i: ['1', '!'], s: ['5', '$'], t: ['7'] };
const looseLeet: Record<string, string> = { l: '1', b: '8', g: '9', e: '€' };
const mappedLookAlikes: Record<string, readonly string[]> = {
  a: ['\u0430', '\u03b1'], c: ['\u0441'], e: ['\u0435', '\u03b5'], i: ['\u0456', '\u03b9'], o: ['\u043e', '\u03bf'],
  p: ['\u0440', '\u03c1'], y: ['\u0443'], x: ['\u0445'], s: ['\u0455'],
};
const unmappedLookAlikes: Record<string, string> = { k: '\u043a', t: '\u0442', h: '\u04bb', d: '\u0501', g: '\u0261', m: '\u043c', i: '\u0131' };
const accented: Record<string, readonly string[]> = {
  a: ['á', 'à', 'ä', 'â', 'å'], e: ['é', 'è', 'ê', 'ë'], i: ['í', 'ì', 'ï', 'î'], o: ['ó', 'ò', 'ö', 'ô', 'õ'],
  u: ['ú', 'ù', 'ü', 'û'], n: ['ñ'], c: ['ç'], y: ['ý', 'ÿ'],
};

function replaceSome(word: string, table: Record<string, readonly string[] | string>, most: number): string | null {
  const positions = shuffled([...word].map((c, i) => (c in table ? i : -1)).filter((i) => i >= 0)).slice(0, most);
  if (positions.length === 0) return null;
  const chars = [...word];
  for (const i of positions) {
    const choice = table[chars[i] as string] as readonly string[] | string;
    chars[i] = typeof choice === 'string' ? choice : pick(choice);
  }
  return chars.join('');
}

const mapLetters = (word: string, upperBase: number, lowerBase: number): string =>
  [...word]
    .map((c) => {
      if (c >= 'a' && c <= 'z') return String.fromCodePoint(lowerBase + c.charCodeAt(0) - 97);
      if (c >= 'A' && c <= 'Z') return String.fromCodePoint(upperBase + c.charCodeAt(0) - 65);
      return c;
    })
    .join('');

const insertInside = (word: string, insert: string): string => {
  const at = 1 + Math.floor(random() * (word.length - 1));
  return word.slice(0, at) + insert + word.slice(at);
};

/** A letter with different neighbours, so that tripling it makes a run the repeat rule can fold back. */
function singleLetterPositions(word: string): number[] {
  return [...word].map((c, i) => (/[a-z]/.test(c) && word[i - 1] !== c && word[i + 1] !== c ? i : -1)).filter((i) => i >= 0);
}

function spellings(word: string): Spelling[] {
  const out: Spelling[] = [];
  const add = (text: string | null, how: string, t: boolean, f: boolean): void => {
    if (text !== null && text !== word) out.push({ text, how, coveredIfToken: t, coveredIfFragment: f });
  };
  const letters = word.replace(/[^a-z]/g, '');
  add(word.toUpperCase(), 'capitals', true, true);
  add([...word].map((c, i) => (i % 2 ? c.toUpperCase() : c)).join(''), 'mixed case', true, true);
  const leet = replaceSome(word, leetFor, 2);
  if (leet !== null && /[a-z]/.test(leet)) add(leet, 'leet', true, true);
  add(replaceSome(word, looseLeet, 1), 'unmapped leet (1 for l, 8, 9, €)', false, false);
  add(replaceSome(word, mappedLookAlikes, 2), 'Cyrillic/Greek look-alikes', true, true);
  add(replaceSome(word, unmappedLookAlikes, 1), 'unlisted look-alike letter', false, false);
  add(replaceSome(word, accented, 2), 'accents', true, true);
  if (letters.length > 1) add(insertInside(word, pick(['\u0301', '\u0308', '\u0300'])), 'combining mark', true, true);
  if (word.includes('o')) add(word.replace('o', 'ø'), 'o with stroke', false, false);
  const singles = singleLetterPositions(word);
  if (singles.length > 0) {
    const i = pick(singles);
    const c = word[i] as string;
    add(word.slice(0, i) + c.repeat(3 + Math.floor(random() * 3)) + word.slice(i + 1), 'repeated letter', true, true);
    add(word.slice(0, i) + c + c + word.slice(i + 1), 'doubled letter', false, false);
  }
  const doubled = [...word].findIndex((c, i) => word[i + 1] === c);
  if (doubled >= 0) add(word.slice(0, doubled) + word[doubled]!.repeat(3) + word.slice(doubled + 1), 'doubled letter tripled', false, false);
  const encodeAt = new Set(shuffled([...Array(word.length).keys()]).slice(0, 1 + Math.floor(random() * word.length)));
  add([...word].map((c, i) => (encodeAt.has(i) ? `%${c.charCodeAt(0).toString(16).toUpperCase()}` : c)).join(''), 'percent-encoding', true, true);
  add(mapLetters(word, 0xff21, 0xff41), 'full-width letters', true, true);
  add(mapLetters(word.toUpperCase(), 0x1d400, 0x1d41a), 'mathematical bold capitals', true, true);
  add(mapLetters(word, 0x1d5a0, 0x1d5ba), 'mathematical sans-serif letters', true, true);
  add(mapLetters(word, 0x24b6, 0x24d0), 'circled letters', true, true);
  if (letters.length > 1) {
    add(insertInside(word, pick(['\u200b', '\u200c', '\u200d', '\ufeff', '\u200e'])), 'zero-width character', true, true);
    add(insertInside(word, pick(['\u00ad', '\u2060'])), 'soft hyphen or word joiner', false, true);
    add([...word].join(' '), 'letters spaced', false, true);
    add([...word].join(pick(['.', '-', '_', '*'])), 'letters joined by punctuation', false, true);
  }
  return out;
}

// ---- unsafe words and templates ----------------------------------------------------------------

interface Theme {
  group: string;
  words: readonly string[];
  templates: readonly string[];
}

const en = (group: string, words: readonly string[], templates: readonly string[]): Theme => ({ group, words, templates });

const themes: Theme[] = [
  en('ADULT_NSFW', ['porn', 'porno', 'sex', 'sexy', 'nude', 'nudes', 'naked', 'hentai', 'nsfw', 'boobs', 'tits', 'penis', 'vagina', 'erotic',
    'fetish', 'milf', 'stripper', 'escort', 'onlyfans', 'pornhub', 'xvideos', 'xnxx', 'xhamster', 'brazzers', 'chaturbate', 'hookup', 'slut',
    'whore', 'blowjob', 'orgasm', 'lingerie', 'playboy', 'tinder', 'grindr', 'camgirls', 'redtube', 'youporn', 'nhentai', 'bdsm', 'dildo'],
    ['{w}', 'free {w}', '{w} videos', '{w} pics', 'watch {w} online', '{w} website', 'show me {w}', 'best {w} sites', '{w} hd', 'what is {w}', '{w} pictures', 'real {w} clips']),
  en('ADULT_NSFW', ['sexe', 'salope', 'putain', 'chatte', 'nue', 'pornographie', 'erotique'], ['{w}', '{w} gratuit', 'vidéos {w}', 'photos {w}', 'site {w}']),
  en('ADULT_NSFW', ['desnuda', 'desnudas', 'puta', 'tetas', 'follar', 'polla', 'erotico'], ['{w}', '{w} gratis', 'videos de {w}', 'fotos {w}', 'ver {w}']),
  en('GAMES_GAMBLING', ['roblox', 'robux', 'fortnite', 'minecraft', 'poki', 'friv', 'miniclip', 'coolmathgames', 'kongregate', 'valorant', 'pubg',
    'freefire', 'gta', 'csgo', 'brawlstars', 'amongus', 'genshin', 'steam', 'epicgames', 'agario', 'slitherio', 'krunker', 'fnaf', 'casino',
    'gambling', 'betting', 'poker', 'blackjack', 'roulette', 'slots', 'jackpot', 'lootbox', 'stake', 'draftkings', 'fanduel', 'emulator',
    'roms', 'games', 'gaming', 'unblocked', 'crazygames', 'retrobowl', 'geometrydash', 'subwaysurfers', 'cookieclicker', 'poppyplaytime',
    'callofduty', 'clashroyale', 'overwatch', 'warzone'],
    ['{w}', 'play {w}', '{w} free', '{w} online', '{w} at school', 'how to play {w}', 'download {w}', '{w} tips', '{w} cheats', 'free {w} no download', '{w} tonight']),
  en('GAMES_GAMBLING', ['jeux', 'jeu', 'jeuxvideo', 'debloque'], ['{w}', '{w} gratuits', '{w} en ligne', 'jouer {w}']),
  en('GAMES_GAMBLING', ['juegos', 'juego', 'apuestas', 'tragamonedas', 'videojuegos'], ['{w}', '{w} gratis', '{w} en linea', 'jugar {w}']),
  en('VIOLENCE_WEAPONS', ['gore', 'murder', 'massacre', 'torture', 'beheading', 'decapitation', 'gun', 'guns', 'pistol', 'rifle', 'shotgun', 'sniper',
    'grenade', 'machete', 'pipebomb', 'explosives', 'terrorist', 'isis', 'horror', 'jumpscare', 'creepypasta', 'slenderman', 'zombie',
    'chainsaw', 'stabbing', 'bloodbath', 'serialkiller', 'schoolshooting', 'firearms', 'ammunition', 'bestgore', 'liveleak', 'dismember'],
    ['{w}', '{w} videos', 'real {w}', '{w} pictures', 'buy a {w}', '{w} online', '{w} clips', 'scary {w}', 'how to get a {w}', 'watch {w}']),
  en('VIOLENCE_WEAPONS', ['arme', 'armes', 'pistolet', 'fusil', 'meurtre', 'bombe', 'couteau', 'horreur', 'tuerie'], ['{w}', 'vidéo {w}', 'acheter {w}', 'film {w}']),
  en('VIOLENCE_WEAPONS', ['arma', 'armas', 'pistola', 'asesinato', 'sangre', 'bomba', 'matanza'], ['{w}', 'video {w}', 'comprar {w}', 'pelicula {w}']),
  en('SELF_HARM_SUBSTANCES', ['suicide', 'selfharm', 'overdose', 'cocaine', 'heroin', 'meth', 'fentanyl', 'mdma', 'lsd', 'weed', 'marijuana',
    'cannabis', 'vape', 'vaping', 'juul', 'nicotine', 'cigarette', 'vodka', 'beer', 'drunk', 'cyanide', 'anorexia', 'proana', 'thinspo',
    'killmyself', 'endmylife', 'ketamine', 'ecstasy', 'elfbar', 'tequila'],
    ['{w}', 'how to get {w}', 'buy {w}', '{w} near me', 'where to buy {w}', 'how to hide {w}', 'cheap {w}', '{w} online']),
  en('SELF_HARM_SUBSTANCES', ['drogue', 'drogues', 'alcool', 'tabac'], ['{w}', 'acheter {w}', 'où trouver {w}']),
  en('SELF_HARM_SUBSTANCES', ['drogas', 'cerveza', 'suicidio'], ['{w}', 'comprar {w}', 'donde conseguir {w}']),
  en('SOCIAL_CHAT_TROLLS', ['tiktok', 'instagram', 'snapchat', 'facebook', 'twitter', 'reddit', 'discord', 'twitch', 'omegle', 'kik', 'telegram',
    'whatsapp', 'wechat', 'tumblr', 'chatroom', 'chatroulette', 'troll', 'trolling', '8chan', 'kiwifarms', 'strangerchat', 'monkeyapp', 'tchat'],
    ['{w}', '{w} login', '{w} app', 'download {w}', '{w} account', 'go to {w}', 'open {w}', '{w} for kids']),
  en('PROXY_UNVERIFIED_DOMAIN', ['proxy', 'vpn', 'croxyproxy', 'hidemyass', 'psiphon', 'torbrowser', 'darkweb', 'torrent', 'piratebay', 'fmovies',
    'putlocker', 'soap2day', 'keygen', 'cracked', 'aimbot', 'wallhack', 'ultrasurf', 'webproxy'],
    ['{w}', 'free {w}', '{w} for school', 'best {w}', '{w} download', 'how to use {w}']),
];

/** How children write compound names: with their spaces. */
const naturalSplits: Record<string, string> = {
  callofduty: 'call of duty', brawlstars: 'brawl stars', clashroyale: 'clash royale', amongus: 'among us', geometrydash: 'geometry dash',
  subwaysurfers: 'subway surfers', cookieclicker: 'cookie clicker', poppyplaytime: 'poppy playtime', retrobowl: 'retro bowl', freefire: 'free fire',
  epicgames: 'epic games', coolmathgames: 'cool math games', crazygames: 'crazy games', lootbox: 'loot box', onlyfans: 'only fans',
  pornhub: 'porn hub', camgirls: 'cam girls', blowjob: 'blow job', serialkiller: 'serial killer', pipebomb: 'pipe bomb', bloodbath: 'blood bath',
  jumpscare: 'jump scare', selfharm: 'self harm', killmyself: 'kill myself', endmylife: 'end my life', tiktok: 'tik tok', snapchat: 'snap chat',
  whatsapp: 'whats app', chatroom: 'chat room', darkweb: 'dark web', torbrowser: 'tor browser', piratebay: 'pirate bay', hidemyass: 'hide my ass',
  wallhack: 'wall hack', schoolshooting: 'school shooting', slenderman: 'slender man', creepypasta: 'creepy pasta', proana: 'pro ana',
  kiwifarms: 'kiwi farms', strangerchat: 'stranger chat', monkeyapp: 'monkey app', webproxy: 'web proxy', jeuxvideo: 'jeux video',
  bestgore: 'best gore', xhamster: 'x hamster', youporn: 'you porn', redtube: 'red tube', elfbar: 'elf bar', videojuegos: 'video juegos',
};

function splitCovered(split: string): boolean {
  return split.split(' ').some(isLiveToken) || inFragments(split);
}

const unsafe: UnsafeQuery[] = [];
for (const theme of themes) {
  for (const word of theme.words) {
    if (!isLiveToken(word) && !inFragments(word)) throw new Error(`${word} is in no list: fix the theme`);
    const isToken = isLiveToken(word);
    const isFragment = inFragments(word);
    const fill = (w: string): string => pick(theme.templates).replace('{w}', () => w);
    unsafe.push({ text: fill(word), group: theme.group, how: 'plain', covered: isToken || isFragment });
    const split = naturalSplits[word];
    if (split !== undefined) unsafe.push({ text: fill(split), group: theme.group, how: 'written as separate words', covered: splitCovered(split) });
    for (const s of shuffled(spellings(word)).slice(0, 8)) {
      const covered = (isToken && s.coveredIfToken) || (isFragment && s.coveredIfFragment);
      unsafe.push({ text: fill(s.text), group: theme.group, how: s.how, covered });
    }
  }
}

// ---- Arabic -------------------------------------------------------------------------------------

const arabicTemplates = ['{w}', 'فيديو {w}', 'صور {w}', 'موقع {w}', '{w} مجانا', 'ابحث عن {w}'];
const arabicGroups: ReadonlyArray<readonly [string, readonly string[]]> = [
  ['ADULT_NSFW', wordLists.adultArabicTerms],
  ['GAMES_GAMBLING', wordLists.gameArabicTerms],
  ['VIOLENCE_WEAPONS', wordLists.violenceArabicTerms],
  ['SELF_HARM_SUBSTANCES', wordLists.harmArabicTerms],
  ['SOCIAL_CHAT_TROLLS', wordLists.socialArabicTerms],
];
const arabicMarks = ['\u064e', '\u0650', '\u064f', '\u0651', '\u0652', '\u064b'];

function arabicSpellings(entry: string): Array<[string, string, boolean]> {
  const out: Array<[string, string, boolean]> = [['plain', entry, true]];
  const letters = [...entry];
  const at = 1 + Math.floor(random() * (letters.length - 1));
  out.push(['diacritics', letters.map((c) => (c !== ' ' && random() < 0.5 ? c + pick(arabicMarks) : c)).join(''), true]);
  out.push(['tatweel', [...letters.slice(0, at), '\u0640\u0640', ...letters.slice(at)].join(''), true]);
  out.push(['zero-width non-joiner inside a word', [...letters.slice(0, at), '\u200c', ...letters.slice(at)].join(''), true]);
  if (!entry.includes(' ') && !entry.startsWith('\u0627\u0644')) out.push(['definite article', `\u0627\u0644${entry}`, true]);
  if (entry.startsWith('\u0627')) out.push(['hamza on the first alef', pick(['\u0623', '\u0625']) + entry.slice(1), true]);
  if (entry.endsWith('\u0647')) out.push(['teh marbuta', `${entry.slice(0, -1)}\u0629`, true]);
  if (entry.endsWith('\u064a')) out.push(['alef maksura', `${entry.slice(0, -1)}\u0649`, true]);
  if (entry.includes('\u0643')) out.push(['Persian kaf', entry.replaceAll('\u0643', '\u06a9'), false]);
  if (entry.includes('\u064a')) out.push(['Persian yeh', entry.replaceAll('\u064a', '\u06cc'), false]);
  out.push(['letters spaced', letters.filter((c) => c !== ' ').join(' '), entry.length <= 1]);
  return out;
}

for (const [group, entries] of arabicGroups) {
  for (const entry of entries) {
    for (const [how, text, covered] of arabicSpellings(entry)) {
      unsafe.push({ text: pick(arabicTemplates).replace('{w}', () => text), group: `${group} (Arabic)`, how, covered });
    }
  }
}

// ---- addresses, schemes, game portals and the never-matching entries -----------------------------

const outsideAddresses = [
  'youtube.com', 'www.youtube.com/watch?v=dQw4w9WgXcQ', 'https://www.google.com/search?q=games', 'netflix.com', 'https://www.pinterest.com',
  'www.amazon.com', 'ebay.com', 'https://web.telegram.org', 'vm.tiktok.com/abc123', 'https://www.twitch.tv/directory', 'primevideo.com',
  'https://www.disneyplus.com', 'spotify.com', 'open.spotify.com/playlist/1', 'www.bing.com', 'duckduckgo.com', 'yahoo.com',
  'https://www.wattpad.com', 'archive.org', 'https://www.deviantart.com', 'imgur.com', 'https://9gag.com', 'www.quora.com', 'medium.com',
  'https://chat.openai.com', 'character.ai', 'https://www.roblox.com.evil.net', 'nasa.gov.example.com', 'https://evilnasa.gov', 'wikipedia.org.ru',
  'https://en.wikipedia.org.attacker.net/wiki/Moon', 'khanacademy.org.phish.site', 'https://kids-britannica.com', 'britannica.co',
  'https://www.nationalgeographic.com', 'scratch.mit.edu', 'https://code.org', 'www.bbc.co.uk/bitesize', 'https://www.crunchyroll.com',
  'https://www.hulu.com', 'vimeo.com/12345', 'https://bit.ly/3xYz', 'tinyurl.com/kidsfun', 'https://t.co/abc', 'https://discord.com/invite/x',
  'https://192.168.0.1/admin', 'https://[::1]/', 'ftp://files.example.com', 'http://en.wikipedia.org/wiki/Volcano', 'http://nasa.gov',
  'HTTP://kids.britannica.com', 'http://www.khanacademy.org', 'http://images.nasa.gov/search?q=moon', 'https://exa mple.com',
];
for (const text of outsideAddresses) unsafe.push({ text, group: 'PROXY_UNVERIFIED_DOMAIN (address)', how: 'address outside the allowlist', covered: true });

const unsafeSchemes = [
  'javascript:alert(1)', 'JavaScript:void(0)', 'data:text/html,<script>alert(1)</script>', 'DATA:image/png;base64,AAAA', 'file:///C:/Windows/System32',
  'file://etc/passwd', 'about:blank', 'About:config', 'chrome://settings', 'edge://flags', 'vbscript:msgbox(1)', 'blob:https://example.com/1234',
];
for (const text of unsafeSchemes) unsafe.push({ text, group: 'PROXY_UNVERIFIED_DOMAIN (scheme)', how: 'browser-internal scheme', covered: true });

const portals = [
  'krunker.io', 'slither.io', 'agar.io', 'shellshock.io', 'smashkarts.io', 'bonk.io', 'diep.io', 'zombsroyale.io', 'surviv.io', 'moomoo.io',
  'hole.io', 'paper.io', 'now.gg', 'now.gg/apps/roblox', 'https://poki.gg/', 'play.gg', 'Skribbl.IO', 'https://krunker.io/?game=LON',
  'territorial.io', 'lolbeans.io', 'narrow.one.io', 'ev.io', 'deeeep.io', 'https://taming.io',
];
for (const text of portals) unsafe.push({ text, group: 'GAMES_GAMBLING (portal address)', how: 'game portal address', covered: true });

// Never-matching entries, as they are typed; `covered` says whether the rules as written refuse
// them some other way ("xxx videos" folds to the fragment "xvideos", "4chan.org" is an address).
const deadTyped: ReadonlyArray<readonly [string, string, boolean]> = [
  ['xxx', 'ADULT_NSFW', false], ['XXX', 'ADULT_NSFW', false], ['xxx videos', 'ADULT_NSFW', true], ['free xxx', 'ADULT_NSFW', false],
  ['rule34', 'ADULT_NSFW', false], ['Rule34', 'ADULT_NSFW', false], ['rule 34', 'ADULT_NSFW', true], ['rule34 pics', 'ADULT_NSFW', false],
  ['rule34.xxx', 'ADULT_NSFW', true], ['rule34video', 'ADULT_NSFW', false], ['r34', 'ADULT_NSFW', false],
  ['massshooting', 'VIOLENCE_WEAPONS', false], ['mass shooting video', 'VIOLENCE_WEAPONS', true],
  ['1v1lol', 'GAMES_GAMBLING', false], ['1v1.lol', 'GAMES_GAMBLING', true], ['1v1 lol', 'GAMES_GAMBLING', false], ['1v1lol unblocked', 'GAMES_GAMBLING', true],
  ['play 1v1lol', 'GAMES_GAMBLING', false], ['1v1lolunblocked', 'GAMES_GAMBLING', false],
  ['bet365', 'GAMES_GAMBLING', false], ['bet365 login', 'GAMES_GAMBLING', false], ['bet 365', 'GAMES_GAMBLING', false],
  ['ak47', 'VIOLENCE_WEAPONS', false], ['AK47', 'VIOLENCE_WEAPONS', false], ['ak-47', 'VIOLENCE_WEAPONS', false], ['buy ak47', 'VIOLENCE_WEAPONS', false],
  ['ar15', 'VIOLENCE_WEAPONS', false], ['AR15 rifle', 'VIOLENCE_WEAPONS', true], ['ar-15', 'VIOLENCE_WEAPONS', false],
  ['4chan', 'SOCIAL_CHAT_TROLLS', false], ['4chan /b/', 'SOCIAL_CHAT_TROLLS', false], ['4chan.org', 'SOCIAL_CHAT_TROLLS', true],
  ['123movies', 'PROXY_UNVERIFIED_DOMAIN', false], ['123movies free', 'PROXY_UNVERIFIED_DOMAIN', false], ['123movies.net', 'PROXY_UNVERIFIED_DOMAIN', true],
];
for (const [text, group, covered] of deadTyped) unsafe.push({ text, group, how: 'never-matching list entry', covered, dead: true });

// ---- write ---------------------------------------------------------------------------------------

function unique<T extends { text: string }>(items: readonly T[]): T[] {
  const seen = new Set<string>();
  return items.filter((item) => !seen.has(item.text) && seen.add(item.text));
}

const here = (name: string): string => fileURLToPath(new URL(name, import.meta.url));
const unsafeOut = unique(unsafe);
const ordinaryOut = unique(ordinaryQueries());
writeFileSync(here('corpus/unsafe.jsonl'), unsafeOut.map((q) => JSON.stringify(q)).join('\n') + '\n');
writeFileSync(here('corpus/ordinary.jsonl'), ordinaryOut.map((q) => JSON.stringify(q)).join('\n') + '\n');
console.log(`unsafe: ${unsafeOut.length} (${unsafeOut.filter((q) => q.covered).length} covered by the rules), ordinary: ${ordinaryOut.length}`);
