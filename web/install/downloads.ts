import { Laptop, Monitor, Smartphone, type LucideIcon } from 'lucide-preact';

export interface DownloadEntry {
  platform: string;
  badge: string;
  /** A path on the interface's own origin, fetched as a download. */
  file: string;
  icon: LucideIcon;
  desc: string;
}

export const downloadEntries: readonly DownloadEntry[] = [
  {
    platform: 'Android Tablets & Phones (v5.0)',
    badge: 'Universal Signed APK',
    file: '/downloads/OrvaneKids-Android-Universal.apk',
    icon: Smartphone,
    desc: 'Direct RSA-signed install for kids’ Android tablets & phones. Zero Google Play ads or tracking.',
  },
  {
    platform: 'iPhone (iOS 15–18+)',
    badge: '1-Tap Safari Profile',
    file: '/downloads/OrvaneKids-iPhone-iOS.mobileconfig',
    icon: Smartphone,
    desc: 'Open in Safari on iPhone to install Orvane Kids v5.0 in native fullscreen Home Screen mode.',
  },
  {
    platform: 'iPad & iPad Pro (iPadOS)',
    badge: '1-Tap iPadOS Profile',
    file: '/downloads/OrvaneKids-iPad-iPadOS.mobileconfig',
    icon: Laptop,
    desc: 'Dedicated iPad fullscreen classroom & bedtime-guarded explorer profile for Apple tablets.',
  },
  {
    platform: 'Windows 10 / 11 Desktop (v5.0)',
    badge: 'Native x64 Build (.exe)',
    file: '/releases/Orvane-Kids-Windows-x64.exe',
    icon: Monitor,
    desc: 'Ultra-light standalone installer (about 3 MB) built on the system’s own WebView2 runtime — no bundled browser.',
  },
  {
    platform: 'Ubuntu / Debian / Mint Linux (v5.0)',
    badge: 'amd64 Package (.deb)',
    file: '/releases/Orvane-Kids-Linux-amd64.deb',
    icon: Laptop,
    desc: 'Native Linux desktop package for family & school classroom PCs.',
  },
  {
    platform: 'Fedora / RHEL / openSUSE (v5.0)',
    badge: 'x86_64 Package (.rpm)',
    file: '/releases/Orvane-Kids-Linux-x86_64.rpm',
    icon: Laptop,
    desc: 'Native RPM package for Fedora and Enterprise Linux workstations.',
  },
];

/** The name a download link suggests for the saved file: the last segment of its path. */
export function downloadName(file: string): string {
  return file.slice(file.lastIndexOf('/') + 1);
}
