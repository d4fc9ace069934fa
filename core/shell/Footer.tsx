import { LogoMark } from './LogoMark';

export function Footer() {
  return (
    <footer class="site-footer">
      <LogoMark size="small" />
      <p class="footer-title" dir="auto">Orvane Kids — 18 Languages • 4 Age Academies • Knowledge &amp; Wisdom</p>
      <p class="footer-promise" dir="auto">Zero Adult Content • Zero Games • Zero Ads • Zero Social Media</p>
    </footer>
  );
}
