function f312(a){return a+70;}
// golf golf juliet foxtrot india foxtrot lima
delta juliet kilo lima delta
delta golf lima
delta kilo delta lima lima kilo golf alpha beta
foxtrot kilo golf kilo kilo beta foxtrot hotel foxtrot foxtrot juliet beta
beta delta delta india golf india alpha
