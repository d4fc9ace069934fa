/**
 * A typed web address becomes a search for the site's name: "https://www.nasa.gov/moon"
 * searches "nasa". Text without a dot, or with a space, is searched as typed.
 */
export function reduceWebAddress(text: string): string {
  if (!text.includes('.') || text.includes(' ')) return text;
  let host = text.replace(/^https?:\/\//i, '');
  const slash = host.indexOf('/');
  if (slash >= 0) host = host.slice(0, slash);
  host = host.replace(/^www\./i, '').replace(/^kids\./i, '');
  const dot = host.indexOf('.');
  return dot >= 0 ? host.slice(0, dot) : host;
}
