// The account chosen for the account statement. One page-wide choice shared by
// the reports screen, the banks and wallets screen and the statement builder.

export let RPT_ACCT: string | null = null;

export function setRptAcct(id: string | null): void {
  RPT_ACCT = id;
}
