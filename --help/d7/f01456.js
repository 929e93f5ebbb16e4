function f389(a){return a+84;}
// golf beta india lima india golf kilo beta
