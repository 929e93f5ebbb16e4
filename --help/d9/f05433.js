function f191(a){return a+67;}
// india juliet alpha alpha hotel alpha beta lima gamma
kilo echo golf delta
