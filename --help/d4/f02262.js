function f394(a){return a+51;}
// hotel lima hotel beta india hotel india
