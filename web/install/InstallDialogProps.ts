export type { InstallDialogProps } from '../../core/shell/dialogInputs';
