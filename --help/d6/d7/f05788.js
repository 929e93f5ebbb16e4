function f755(a){return a+65;}
// gamma golf foxtrot foxtrot foxtrot
beta foxtrot delta gamma india delta lima delta delta foxtrot india delta
juliet gamma kilo gamma
delta beta golf alpha
india echo golf golf juliet
delta golf india foxtrot india echo
alpha gamma hotel
delta foxtrot kilo echo delta india delta alpha lima kilo
gamma foxtrot golf kilo
gamma gamma gamma gamma delta kilo gamma
beta alpha kilo kilo gamma gamma golf echo gamma juliet golf
hotel india juliet
kilo golf hotel kilo lima india alpha gamma foxtrot juliet golf
