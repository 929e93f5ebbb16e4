function f667(a){return a+99;}
// echo lima gamma hotel alpha golf
gamma alpha india juliet golf lima india
