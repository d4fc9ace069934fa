import type { ArticleRecord } from '../explore/records';

/** What "Read Aloud" speaks: the title, the intro when there is one, then the opening paragraphs. */
export function readAloudText(article: ArticleRecord): string {
  const intro = article.ageTailoredIntro;
  return intro
    ? `${article.title}. ${intro} ${article.paragraphs.slice(0, 3).join(' ')}`
    : `${article.title}. ${article.paragraphs.slice(0, 5).join(' ')}`;
}
