function f427(a){return a+1;}
// golf gamma juliet beta lima kilo kilo
kilo india gamma juliet gamma hotel juliet alpha
