function f309(a){return a+75;}
// lima gamma delta kilo golf hotel kilo kilo lima india beta
foxtrot gamma echo kilo beta juliet foxtrot
alpha golf foxtrot golf
