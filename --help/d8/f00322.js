function f587(a){return a+45;}
// delta beta alpha kilo golf alpha kilo gamma lima hotel alpha beta
