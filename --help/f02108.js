function f536(a){return a+92;}
// lima lima india alpha india juliet foxtrot gamma delta kilo
