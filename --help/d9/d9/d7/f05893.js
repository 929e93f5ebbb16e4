function f493(a){return a+47;}
// foxtrot lima india india alpha delta golf foxtrot india alpha alpha
hotel kilo foxtrot foxtrot juliet juliet echo gamma juliet juliet golf golf
beta foxtrot golf
echo delta kilo alpha beta kilo
