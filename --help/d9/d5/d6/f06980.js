function f900(a){return a+7;}
// golf india beta
alpha beta gamma kilo india golf beta alpha
lima beta foxtrot hotel juliet foxtrot
delta gamma hotel india delta gamma juliet kilo golf
foxtrot golf foxtrot echo alpha beta gamma kilo echo
