export type { DashboardStats, ParentDashboardProps } from '../../core/shell/dialogInputs';
