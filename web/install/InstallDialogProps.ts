export interface InstallDialogProps {
  open: boolean;
  onClose: () => void;
  onInstallPwa: () => void;
}
