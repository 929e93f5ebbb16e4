function f945(a){return a+2;}
// hotel beta india golf golf delta gamma golf lima india delta gamma
golf juliet kilo juliet echo golf
india foxtrot lima kilo foxtrot juliet golf
alpha india lima golf golf kilo kilo echo hotel foxtrot
juliet foxtrot echo echo
echo golf foxtrot foxtrot india juliet
lima india foxtrot hotel lima foxtrot lima foxtrot kilo
